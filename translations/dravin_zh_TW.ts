<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: 無法寫入記錄檔「%s」（%s）；已在下一個伺服機之前停止。最後一個伺服機的那一列不在記錄檔中：請手動記錄，或對其執行 verify
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: 連接埠已關閉或其裝置已移除
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: 「%s」的欄位與 dravin-cli 的批次記錄檔不同；檔案保持不變。請指定新檔案的名稱，或本版本寫入的記錄檔的名稱
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: 「%s」是另一版本 dravin-cli 的記錄檔，欄位不同（%s）；檔案保持不變，以免一個檔案混用兩種格式。請用新名稱開始新的記錄檔，例如 --log %s
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: %s
</source>
        <translation>dravin-cli: --log: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: cannot write &quot;%s&quot;: %s
</source>
        <translation>dravin-cli: --log: 無法寫入「%s」：%s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>連接埠：與視窗中名稱相同的 COM1 至 COM8、裝置路徑（如 /dev/serial/by-id/usb-...），或另一台機器上的連接埠 rfc2217://HOST:PORT 或 socket://HOST:PORT（預設：$DRAVIN_PORT）</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo（預設），或 controller（經由通用控制器）</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>將設定寫入 FILE，取代整個檔案（預設：標準輸出）</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>以一個 JSON 物件代替八行輸出設定（scan：每個連接埠一個物件，各佔一行）</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>寫入後不讀回設定</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>處理 N 個伺服機後停止（預設：直到 Ctrl-C）</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>每個伺服機向此 CSV 生產記錄檔附加一列（-：標準輸出）</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>線路靜默多久才視為伺服機已取下（預設 1000）</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>在記錄檔的每一列中記錄工作站名稱</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>在記錄檔的每一列中記錄操作員名稱</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>在記錄檔的每一列中記錄批次名稱</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>使 COMn 代表其後指定的裝置 PATH（或遠端連接埠的位址）</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>取消 COMn 的連結</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>將線路上的每個資料塊連同時間寫入 FILE，區分回顯與回應（-：標準錯誤）</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>最多等待 MS 毫秒的回應（預設 3000，scan 為 237；read、verify 和 scan 至少 142，program、erase 和 batch 至少 150）</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>成功時不輸出任何內容</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>顯示本說明</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>顯示版本</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>列出 COM1 至 COM8 及現有的序列埠裝置；連結或取消連結連接埠</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>尋找伺服機所在的連接埠：同時探測所有連接埠，報告傳回的內容</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>讀取設定並寫為組態檔（或 JSON）</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>寫入 FILE 中的設定（組態檔或 JSON，- 表示標準輸入），並讀回</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>將伺服機抹除為出廠設定，並讀回</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>將伺服機的設定與 FILE 比較</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>生產迴圈：等待每個伺服機，寫入、驗證、記錄，等待其取下</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>用法：dravin-cli COMMAND [OPTIONS]

命令：
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help COMMAND：該命令的用法</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting：設定的各個值、其範圍及檔案中的行</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
所有命令通用的選項：
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>用法：dravin-cli %1
%2。

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>選項：
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>所有命令通用的選項：
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
請嘗試 &apos;dravin-cli --help&apos;。
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind 和 --unbind 每次只能用一個</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind 需要在 COMn 之後指定裝置路徑</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port 需要一個非空的值</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan 不寫追蹤：請用 read --trace 追蹤它找到的連接埠</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count 是伺服機數量，範圍 1 至 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle 是毫秒數，範圍 100 至 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;：記錄檔將每個伺服機記錄在一行 UTF-8 文字中：請不要包含換行、定位字元或其他控制字元</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station、--operator 和 --lot 會寫入記錄檔：請同時指定 --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout 是毫秒數，範圍 %1 至 600000（%2 的回應在線路上需要 %3 ms，伺服機開始回應還需要稍多一點時間）</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program：已傳送給通用控制器；它無法讀回，因此設定未驗證</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify：伺服機中的設定與檔案一致</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s：連接埠為 COM1 至 COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: 沒有存放連接埠連結的資料夾：此使用者無權寫入程式所在的資料夾，且 XDG_CONFIG_HOME 和 HOME 均未設定
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d 仍為 %s：該連結優先於 %s，且此使用者無法更改其資料夾；請以其所有者身分在那裡刪除
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s 不是連結；保持不變
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: 無法刪除 %s：%s
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: %s
</source>
        <translation>dravin-cli: ports: %s: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot make the link %s: %s
</source>
        <translation>dravin-cli: ports: 無法建立連結 %s：%s
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s
</source>
        <translation>dravin-cli: ports: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: --port %s: the ports are COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT
</source>
        <translation>dravin-cli: --port %s：連接埠為 COM1 至 COM8、裝置路徑、rfc2217://HOST:PORT 或 socket://HOST:PORT
</translation>
    </message>
    <message>
        <source>dravin-cli: --port %s: %s
</source>
        <translation>dravin-cli: --port %s: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: --trace: %s
</source>
        <translation>dravin-cli: --trace: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: %s cannot be opened (%s)
%s
</source>
        <translation>dravin-cli: 無法開啟 %s（%s）
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: 無法寫入追蹤檔 %s：%s
</translation>
    </message>
    <message>
        <source>dravin-cli: --%s: %s
</source>
        <translation>dravin-cli: --%s: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
</source>
        <translation>dravin-cli: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: cannot write to standard output: %s
</source>
        <translation>dravin-cli: 無法寫入標準輸出：%s
</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s：其回應一直是損壞的（%s）：請檢查伺服機的接頭和電源，或將其取下；仍在等待完整的回應
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d：%s；現在為 %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>連結已刪除</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>原本沒有連結</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s（%s；連結為 %s）
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
現有的序列埠裝置：
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>無（未插入 USB 序列埠轉接器）
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>沒有可探測的連接埠：每個連接埠都在使用中、不存在、拒絕存取或不是序列線路。</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>伺服機已回應</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>通用控制器已回應</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s：有伺服機回應，其設定與本伺服機原有的或寫入的設定相同；由於無法讀回本伺服機的設定，將其視為同一伺服機，不予寫入。如果是另一個伺服機，請取下後重新裝上
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s：回應過慢，回應與下一個請求重疊；將延長每次等待回應的時間，直到收到完整的回應
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s：線路上的伺服機帶有剛寫入的設定，並在 2 秒內回來：視為上一個伺服機被重新裝上，因此不再寫入；請將其取下
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: 「%s」以一個被截斷的列結束（執行被中止，或磁碟已滿）；其最後 %lld 位元組已移至「%s」，記錄檔從最後一個完整的列繼續
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>另一個程式已將其鎖定 10 秒</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>無法在其旁邊保存末尾被截斷的列</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>列為空閒的連接埠</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1：檔案中為 %2，伺服機中為 %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1：寫入 %2，伺服機中為 %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1：出廠設定為 %2，伺服機中為 %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>合格（%1）</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>不合格：%1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>中斷：%1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>伺服機 %1 / %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>伺服機 %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>正在等待%1（按 Ctrl-C 結束）</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>正在寫入%1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>請將%1 從線路上取下</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>已處理 %n 個（共 %1 個）後停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>已處理 %n 個後停止</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>%1 個合格，%2 個不合格，%3 個中斷</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 個合格，%2 個不合格</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>未知的命令「%1」</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 不是 %2 的選項</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 被指定了兩次</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 需要一個非空的值</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 的引數過多</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 需要一個組態檔（或用 - 表示標準輸入）</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 需要 --port（COM1 至 COM8、裝置路徑、rfc2217://HOST:PORT 或 socket://HOST:PORT）或 DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target 只能是 servo 或 controller，而不是「%1」</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：讀回設定時被 SIG%2 停止：設定已寫入，但未驗證</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1：已寫入，但讀回失敗：%2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1：抹除後，%2 個值中有 %n 個不同</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1：寫入後，%2 個值中有 %n 個不同</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1：已完成並已驗證</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：抹除伺服機時被 SIG%2 停止：其設定未知；使用前請先用 verify 驗證</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1：寫入伺服機時被 SIG%2 停止：其設定未知；使用前請先用 verify 驗證</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1：伺服機已確認（未驗證）</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：讀取設定時被 SIG%2 停止；未寫入任何內容</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：等待通用控制器時被 SIG%2 停止；未向其傳送任何內容</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：讀取設定時被 SIG%2 停止</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1（自動分配）</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1（此內建連接埠後面沒有 UART）</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>正在同時探測 %1：向每個連接埠傳送一個讀取請求，等待回應 %2 ms。</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>正在探測 %1：傳送一個讀取請求，等待回應 %2 ms。</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>正在同時監聽 %1 上通用控制器的訊框，等待 %2 ms。</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>正在監聽 %1 上通用控制器的訊框，等待 %2 ms。</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：探測連接埠時被 SIG%2 停止</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：開啟連接埠時被 SIG%2 停止；未傳送任何內容</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P 為 COM1 至 COM8（即視窗中的連接埠名稱）、裝置路徑，或另一台機器上的序列埠：rfc2217://HOST:PORT（由本程式設定線路）或 socket://HOST:PORT（線路依其伺服器的設定運作）；HOST 為主機名稱、IPv4 位址或方括號內的 IPv6 位址。FILE 為視窗的「儲存」所寫的組態檔（也接受設定檔，其第九行會被忽略）或 read 所寫的 JSON 格式（--json）；- 表示標準輸入或標準輸出。輸出、記錄檔或追蹤檔必須是一般檔案或現有資料夾中的新檔案，不能是命令的任何輸入，且各自為獨立的檔案；符號連結會被追隨。

結束狀態：0 完成；1 裝置回應錯誤，或 verify 發現差異；2 用法錯誤或檔案錯誤；3 無法開啟連接埠；4 未及時回應；5 無法寫入記錄檔、追蹤檔或輸出；128+N 被訊號 N 停止（130 為 Ctrl-C，143 為 SIGTERM）。scan：0 某個連接埠上有裝置回應；3 沒有可探測的連接埠（每個連接埠都在使用中、不存在、拒絕存取或不是序列線路）；4 沒有任何回應。</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>值</translation>
    </message>
    <message>
        <source>range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>出廠值</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>檔案行</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>伺服機設定的各個值：視窗中編輯的七個值，以及 Limit 所代表的兩個端點。組態檔依「檔案行」的順序每行存放一個值；JSON 和 CSV 使用此處的名稱。</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>連接埠已經開啟</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>無法開啟連接埠</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>無法建立傳送執行緒</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>無法建立接收執行緒</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>設定通訊速率時發生錯誤</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>設定資料位元數時發生錯誤</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>設定同位檢查時發生錯誤</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>設定停止位元數時發生錯誤</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>設定流量控制失敗</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>設定通訊逾時時間失敗</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>設定 Xon 字元時發生錯誤</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>設定 Xoff 字元時發生錯誤</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>無法準備連接埠的緩衝區</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin 伺服機設定</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>伺服機設定工具</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>透過序列線路讀取、編輯、寫入和抹除可程式化伺服機的設定</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>讀取、編輯、寫入和抹除可程式化伺服機的設定</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>伺服機;序列埠;設定;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>taken</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>連接埠已關閉，或其裝置已移除</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>沒有任何傳回</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>回應被截斷或過長</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>回應緩慢，逾時結束時仍在接收</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>回顯的位置傳回了請求以外的位元組</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>沒有任何傳回，連回顯都沒有：請檢查接線和連接埠</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>只傳回了回顯：請檢查伺服機的電源和接頭</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>檢查碼錯誤：線路上有雜訊，或線路上有第二個裝置</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>超出範圍的值</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>裝置拒絕了該請求</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>回應發出之前線路已斷開</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>意外的回應</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>連接埠已關閉或其裝置已移除</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>%2 上的伺服機在 %1 ms 內沒有回應。
請檢查纜線、伺服機的電源，以及 %3 是否確為伺服機所在的連接埠。</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>%2 上的通用控制器在 %1 ms 內沒有回應。
請檢查纜線、通用控制器的電源，以及 %3 是否確為通用控制器所在的連接埠。</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>%1 在 %2 ms 內沒有任何傳回，連請求的回顯都沒有。
可能是轉接器的 TX 和 RX 沒有在伺服機的訊號線上相連、%3 不是轉接器的連接埠，或者轉接器無法運作：請參閱接線頁面（%4）；dravin-cli scan 可找出伺服機所在的連接埠。</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>%1 上只傳回了請求的回顯：轉接器和線路正常，但伺服機在 %2 ms 內沒有回應。
請檢查伺服機的電源及其接頭是否插牢；dravin-cli scan 可找出伺服機回應的連接埠。</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 上回顯的位置傳回了請求以外的位元組，此外沒有任何內容。
這是雜訊、線路速率錯誤，或線路上有第二個裝置：請檢查地線，並確認沒有其他裝置連接到 %2。</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>%1 上回顯的位置傳回了請求以外的位元組（%n 位元組，無回應）。
這是雜訊、線路速率錯誤，或線路上有第二個裝置：請檢查地線，並確認沒有其他裝置連接到 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>%1 上的回應被截斷或過長（%n 位元組）。
這是線路上的雜訊，或線路上有第二個裝置：請檢查纜線，並確認沒有其他裝置連接到 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 上傳回了完整的回應，但它不是以請求的回顯開頭。
這是線路上的雜訊，或線路上有第二個裝置：請檢查纜線，並確認沒有其他裝置連接到 %2。</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 上傳回了完整的回應，但檢查碼錯誤。
這是線路上的雜訊，或線路上有第二個裝置：請檢查纜線，並確認沒有其他裝置連接到 %2。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 上的回應中有超出範圍的值。
伺服機中的設定可能已損壞：請用「寫入」將您自己的設定寫入伺服機。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>%1 上的回應中有超出範圍的值。
通用控制器中的設定可能已損壞：請用「寫入」將您自己的設定寫入通用控制器。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>%1 上的回應中有超出範圍的值：%2 為 %3，但必須在 %4 至 %5 之間。
伺服機中的設定可能已損壞：請用「寫入」將您自己的設定寫入伺服機。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>%1 上的回應中有超出範圍的值：%2 為 %3，但必須在 %4 至 %5 之間。
通用控制器中的設定可能已損壞：請用「寫入」將您自己的設定寫入通用控制器。</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 上的通用控制器傳送的是抹除訊框，而不是設定。</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>%1 上的通用控制器請求的不是設定。</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>請檢查通用控制器被設定執行的操作，然後按「重試」。</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>請檢查通用控制器被設定執行的操作，然後重新執行命令。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 上的伺服機沒有確認「讀取」。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>%1 上的伺服機沒有確認「寫入」。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>%1 上的伺服機沒有確認「抹除」。</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>請按「重試」；如果再次被拒絕，請檢查伺服機的電源。</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>請重新執行命令；如果再次被拒絕，請檢查伺服機的電源。</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>%1 上伺服機的回應在 %2 ms 逾時結束時仍在接收（此時已收到 %n 位元組）：伺服機回應緩慢。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>%1 上通用控制器的回應在 %2 ms 逾時結束時仍在接收（此時已收到 %n 位元組）：通用控制器回應緩慢。</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>請檢查其電源，然後按「重試」。</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>請檢查其電源；更長的 --timeout 可以等到它的回應。</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>「寫入」訊框已經發出：在讀取之前，伺服機的設定未知。</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>「抹除」訊框已經發出：在讀取之前，伺服機的設定未知。</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>裝置恢復後，按「重試」即可重新開啟連接埠。</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>裝置恢復後，請重新執行命令。</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1：回應發出之前線路已斷開；通用控制器沒有收到其設定的確認。</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1：回應發出之前線路已斷開；通用控制器沒有收到設定。</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 已關閉，或其裝置已移除。</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>寫入訊框發出後連接埠已關閉或其裝置已移除：在讀取之前，伺服機的設定未知</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>%1 ms 內沒有回應：%2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>回應緩慢：到 %1 ms 逾時時已收到 %n 位元組，且仍有資料在傳入（裝置回應緩慢：請檢查其電源；更長的 --timeout 可以等到它的回應）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>裝置回應錯誤：%1（%2，%n 位元組）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替換它嗎？</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>無法儲存設定：XDG_CONFIG_HOME 和 HOME 均未指定存放它們的資料夾。</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>文字檔案|*.txt|所有檔案|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>檔案名稱為空；請指定檔案名稱。</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>上端點 %1 和下端點 %2 不對應「限位」的任何一級（1700 + 10 x 級，1300 - 10 x 級）</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 不是數字：「%2」</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 的值 %2 超出範圍 %3 至 %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>無法開啟檔案「%1」。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>無法讀取檔案「%1」。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>無法建立檔案「%1」。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>無法寫入檔案「%1」。%2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>它不是一般檔案（資料夾、裝置或管道無法存放設定）；請以其他名稱儲存。</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>它不是一般檔案（資料夾、裝置或管道無法存放設定）；請選擇文字檔案。</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1；檔案中現在可能混有舊設定和新設定的部分內容。</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>檔案過大，不可能存放設定：大於 %1 KiB，而一個設定只佔幾十個位元組；請選擇由本程式儲存的檔案。</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>無法寫入 %1：%2。</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>無法建立 %1：%2。</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>無法讀取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 也是此命令的輸入；請指定另一個檔案名稱。</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 也是此命令的記錄檔；請為每個輸出各指定一個檔案。</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 也是此命令的輸出；請為每個輸出各指定一個檔案。</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 是資料夾；請指定檔案名稱。</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 是裝置、管道或通訊端，而不是檔案；請指定檔案名稱。</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>無法寫入 %1：資料夾 %2 不存在。</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>無法寫入 %1：%2 不是資料夾；請指定資料夾中的檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>「%1」第 %2 行：%3。
未載入任何內容：設定保持不變。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>「%1」：%2。
未載入任何內容：設定保持不變。</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1 第 %2 行：%3</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>脈衝展寬</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>設定特性的保持</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  1（低）至 3（高）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>設定動作速度</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>衝力</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>設定伺服機的初始反應</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  1（低）至 10（高）</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>死區寬度</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>設定中立位置的死區</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  1（最小）至 5（最大）</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>設定停止時的制動特性</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>保護計時器</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>設定開始失效保護動作<byte value="xd"/>
 之前的時間</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    1（最小）至 10（最大）</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限位</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>設定工作角度的限位</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  0（最小）至 50（最大）</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【讀取】<byte value="xd"/>
 從目標讀取資料</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【寫入】<byte value="xd"/>
 將資料寫入目標</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【抹除】<byte value="xd"/>
 恢復出廠設定</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【開啟】<byte value="xd"/>
 載入組態檔</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【儲存】<byte value="xd"/>
 儲存組態檔</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【結束】<byte value="xd"/>
 結束程式</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【通訊埠】<byte value="xd"/>
 設定埠號</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【目標】<byte value="xd"/>
 設定目標</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>伺服機的動作速度。值越大越快。範圍 1 至 3，出廠值 1。</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>伺服機開始動作時初始反應的強度。值越大越強。範圍 1 至 10，出廠值 5。</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>中立位置死區的寬度：中心周圍伺服機不作反應的區域。值越大越寬。範圍 1 至 5，出廠值 1。</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>伺服機停止時的制動方式：為 1 時略微越過停止位置後返回，為 2 時停止而不越過。值越大制動越強。範圍 1 至 2，出廠值 1。</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>伺服機在中心兩側可轉動的幅度：即工作角度的限位，它決定兩個端點「上端點」和「下端點」。值越大越寬。範圍 0 至 50，出廠值 30。</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>工作角度的上端，由「限位」決定：1700 加上「限位」每級 10，在中心 1500 之上的距離與「下端點」在其之下的距離相同。值越大越寬。範圍 1700 至 2200，出廠值 2000。</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>工作角度的下端，由「限位」決定：1300 減去「限位」每級 10，在中心 1500 之下的距離與「上端點」在其之上的距離相同。值越小越寬。範圍 800 至 1300，出廠值 1000。</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>伺服機開始動作後保持驅動力的時間長短，以等級表示：等級越高，示意圖中的曲線保持峰值的時間越長，伺服機朝目標位置推進的時間也越長。伺服機停得過早或在負載下被推回時調高；越過目標位置或發熱時調低。範圍 1 至 3 級，出廠值 1。</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>伺服機開始失效保護動作之前等待的時間，以等級表示：等級越高，等待越久。調低可使被卡住或失去訊號的伺服機更早進行自我保護；伺服機在重負載下正常工作時進入失效保護，則調高。範圍 1 至 10 級，出廠值 5。</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>已開啟 COM%1</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 不存在</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>無權限</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>不是序列埠裝置</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>位址錯誤</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>找不到主機</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>名稱伺服器無回應</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>名稱伺服器錯誤</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>無此介面</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>連線被拒絕</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>無路由</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>無回應</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>伺服器不傳送資料</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>不是 telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>不支援 RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>連線已關閉</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>伺服器持續傳送資料</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>線路設定被拒絕</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>已由本程式開啟</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>無法開啟 COM%1：%2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>此處 /proc 隱藏了其他使用者的處理程序（hidepid），因此其他使用者的程式可能在看不見的情況下佔用 %1 並截走回應。</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>此處執行著目前使用者無法查看其已開啟檔案的處理程序（例如其他使用者的）：其中之一可能佔用 %1 並截走回應。</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>已知會佔用序列埠的程式 %1 正在執行，而目前使用者無法看到它佔用了哪些連接埠：它可能佔用 %2 並截走回應。</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>已知會佔用序列埠的程式 %1 正在執行，而目前使用者無法看到它們佔用了哪些連接埠：其中之一可能佔用 %2 並截走回應。</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>如果此處不需要它，請停止它：sudo systemctl stop %1。</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>如果此處不需要它們，請停止它們：sudo systemctl stop %1。</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>要查出連接埠的佔用者，請以能看到所有處理程序的使用者身分查看：%1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>不支援低延遲</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>開啟時要求低延遲</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>延遲計時器 %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>低延遲已開啟</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>低延遲已關閉</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>USB 序列埠轉接器（%1）已插入，但沒有序列埠裝置：很可能被點字顯示器驅動程式 brltty 佔用了。
如果您不使用點字顯示器，請將其移除並重新插入轉接器：sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 不存在（它是指向 %2 的連結，而目標不存在）。</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>轉接器是否已插入？已插入的轉接器會獲得自己的 COM 編號：請開啟連接埠清單，選擇提示中列出該轉接器名稱的編號（`dravin-cli ports` 也會列出它們）。</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>您無權使用 %1（它屬於群組 %2）。
請加入該群組：sudo usermod -aG %2 $USER，然後登出並重新登入。</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>您無權使用 %1：您可以加入的群組都無權使用它（群組 %2，模式 %3）。
請透過 udev 規則將其分配給 dialout 群組，例如在 /etc/udev/rules.d/50-serial.rules 中寫入 KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;，然後加入該群組：sudo usermod -aG dialout $USER，並登出後重新登入。</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 正被另一個程式使用。
請結束該程式，或選擇其他連接埠。</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 正被 %2 使用。
請結束該程式，或選擇其他連接埠。</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 指向內建序列埠 %2，但並未安裝此連接埠（核心在其後面未找到 UART）。
請改為選擇 USB 轉接器的連接埠：`dravin-cli ports` 會列出現有的序列埠裝置。</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 不是序列埠裝置。請選擇轉接器的裝置，例如 /dev/serial/by-id/ 下的路徑。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>無法開啟 %1：%2。驅動程式可能拒絕了線路設定（1200 bit/s，8N1）。</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1：%2。遠端連接埠的格式為 rfc2217://HOST:PORT 或 socket://HOST:PORT。</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>名稱伺服器中找不到 %1。請檢查名稱，或指定該機器的 IP 位址。</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>名稱伺服器沒有回應對 %1 的查詢。請檢查網路連線和名稱伺服器，或指定該機器的 IP 位址。</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>名稱伺服器查詢 %1 失敗。請檢查名稱伺服器，或指定該機器的 IP 位址。</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>本機沒有用於 %1 的網路介面 %2。`ip -6 address` 會列出各介面及其鏈結本機位址。</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 拒絕了連接埠 %2 上的連線：那裡沒有連接埠伺服器在監聽。請檢查 %1 上是否正在執行 ser2net，以及其設定中是否有此連接埠。</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>網路無法到達 %1。請檢查該機器是否已開機並已連網，以及其位址是否正確。</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 沒有回應對連接埠 %2 的連線。該機器已關機，或防火牆丟棄了連線。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>%1 連接埠 %2 上的伺服器接受了連線，但沒有傳送任何內容。請檢查它是否為連接埠伺服器（ser2net），以及是否有其他用戶端佔用該連接埠。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>%1 連接埠 %2 上的伺服器傳送的是原始位元組，而不是 telnet：這是一個 raw 連接埠。請使用 %3，或在 ser2net 的設定中將該連接埠設為 telnet(rfc2217)。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>%1 連接埠 %2 上的伺服器使用 telnet，但不允許本程式設定線路（COM-PORT-OPTION）。請在 ser2net 的設定中將該連接埠設為 telnet(rfc2217)。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>%1 連接埠 %2 上的伺服器立即關閉了連線（它一次只服務一個用戶端，或仍在釋放裝置）：請稍後重試。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>%1 連接埠 %2 上的伺服器不停地傳送 telnet 命令，且不讀取回應：它不是本程式可用的連接埠伺服器。請檢查在那裡監聽的是什麼程式。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>%1 連接埠 %2 上的伺服器關閉了連線。可能有另一個用戶端佔用該連接埠：ser2net 一次只服務一個用戶端。</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1：%2。請檢查連接埠伺服器的裝置能否以 1200 bit/s、8N1 運作。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>無法開啟 %1：%2。</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>已找到 %1，但程式無法為其啟動執行緒：%2。請關閉其他程式並重新選擇連接埠。</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>已找到 %1，但其驅動程式拒絕了線路設定（1200 bit/s，8 個資料位元，無同位檢查，1 個停止位元）：%2。</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1：正在檢查…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>讀取完成</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>通訊失敗</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>請檢查纜線連線或伺服機的電源</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>請檢查纜線連線或通用控制器的電源</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>脈衝展寬</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>衝力</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>死區寬度</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>保護計時器</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限位</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>上端點</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>下端點</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>顯示（未指定）</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s：無法連線到 %s。
請在桌面工作階段中啟動它，將 DISPLAY 指向正在執行的 X 伺服器或將 WAYLAND_DISPLAY 指向正在執行的 Wayland 合成器，或在虛擬 X 伺服器上執行：xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>示意圖</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>請準備好<byte value="xd"/>
通用控制器</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通訊</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>通用控制器<byte value="xd"/>
無法執行抹除</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>「讀取」從伺服機（或在「目標」下選擇的通用控制器）取得設定，「寫入」將視窗中的設定寫入其中，「抹除」將伺服機恢復為出廠設定。
「埠號」用於選擇連接埠；各項的提示會列出該連接埠所連接的裝置。

按鍵：Tab 在控制項間移動，空白鍵按下按鈕，Ctrl+O 載入組態檔，Ctrl+S 儲存組態檔，F1 顯示此方塊。

伺服機與 USB 序列埠轉接器的接線方式，以及線路靜默時的可能原因：%2。要找出伺服機所在的連接埠，可使用 dravin-cli scan 同時探測所有連接埠。

設定和所選連接埠儲存在 %1 中。</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>無檔案（XDG_CONFIG_HOME 和 HOME 均未設定）</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>伺服機設定 V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>通訊埠</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>埠號</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>抹除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>伺服機</translation>
    </message>
    <message>
        <source>Plexa</source>
        <translation>Plexa</translation>
    </message>
    <message>
        <source>dravin: unknown option %s
%s</source>
        <translation>dravin: 未知選項 %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace 需要一個檔案名稱
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace 被指定了兩次
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: 無法寫入追蹤檔 %s：%s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: 未找到顯示（未設定 DISPLAY）；請在 xvfb-run 下執行它，例如：xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>dravin: --demo: %s
</source>
        <translation>dravin: --demo: %s
</translation>
    </message>
    <message>
        <source>dravin: demo: a simulated servo on COM1 (%s)
</source>
        <translation>dravin: 示範：COM1 上的模擬伺服機（%s）
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>模擬伺服機（dravin-servo-sim）未與程式安裝在同一位置</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>沒有用於示範的資料夾：%1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 未能啟動：%2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 沒有輸出任何行</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>X 顯示 %1（DISPLAY）</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>Wayland 顯示 %1（WAYLAND_DISPLAY，通訊端 %2）</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>平台 %1（QT_QPA_PLATFORM）</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1，減小一級</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1，增大一級</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1 示意圖</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>通訊失敗

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>示意圖中，綠色表示低設定，黃色表示中等設定，紅色表示高設定。</translation>
    </message>
    <message>
        <source>Usage: dravin [--trace FILE] [--demo]
The servo setting tool&apos;s window. With --trace FILE every exchange writes what
passes on the serial line to FILE (a regular file or a new one; - for standard
error): milliseconds since start, direction, the bytes in hex, the echo told
apart from the device&apos;s answer. dravin-cli does the same on the command line.
Exit status 1 for a display that cannot be reached, 2 for a trace that cannot
be opened, 5 for one that could not be written.
  --demo          run against a simulated servo on COM1, for this run only,
                  with settings of its own (the user&apos;s settings and port links
                  are left as they are)
  --help, -h      this text
  --version, -v   the version
</source>
        <translation>用法：dravin [--trace FILE] [--demo]
伺服機設定工具的視窗。使用 --trace FILE 時，每次通訊都會將序列線路上傳輸的內容
寫入 FILE（一般檔案或新檔案；- 表示標準錯誤）：自啟動以來的毫秒數、方向、
十六進位位元組，並區分回顯與裝置的回應。dravin-cli 在命令列上執行相同的操作。
結束狀態：無法連線顯示時為 1，無法開啟追蹤檔時為 2，無法寫入追蹤檔時為 5。
  --demo          對 COM1 上的模擬伺服機執行，僅限本次執行，使用其自己的設定
                  （使用者的設定和連接埠連結保持不變）
  --help, -h      顯示本說明
  --version, -v   顯示版本
</translation>
    </message>
</context>
</TS>
