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
        <translation>dravin-cli: batch: 無法寫入記錄檔「%s」（%s）；已在下一個伺服機之前停止。最後一個伺服機的行不在記錄檔中：請手工記錄，或對其執行 verify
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
        <translation>dravin-cli: --log: 「%s」的列與 dravin-cli 的批次記錄不同；檔案保持不變。請給出新檔案的名稱，或本版本寫入的記錄的名稱
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: 「%s」是另一版本 dravin-cli 的記錄，列不同（%s）；檔案保持不變，以免一個檔案混用兩種格式。請用新名稱開始新記錄，例如 --log %s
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
        <translation>連接埠：視窗中所稱的 COM1 至 COM8、裝置路徑（如 /dev/serial/by-id/usb-...），或另一台機器上的連接埠 rfc2217://HOST:PORT 或 socket://HOST:PORT（預設：$DRAVIN_PORT）</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo（預設），或 controller 以經由通用控制器</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>將設定寫入 FILE，整個替換（預設：標準輸出）</translation>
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
        <translation>每個伺服機向此 CSV 生產記錄追加一行（-：標準輸出）</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>線路需保持靜默多久才視為伺服機已取下（預設 1000）</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>在記錄檔每行中記錄工作站名稱</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>在記錄檔每行中記錄操作員名稱</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>在記錄檔每行中記錄批次名稱</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>使 COMn 代表其後的裝置 PATH（或遠端連接埠的位址）</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>取消 COMn 的連結</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>將線路上的每個資料塊連同時間寫入 FILE，區分回波與回應（-：標準錯誤）</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>最多等待 MS 毫秒的回應（預設 3000,scan 為 237;read、verify 和 scan 至少 142,program、erase 和 batch 至少 150）</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>成功時不輸出任何內容</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>本說明</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>列出 COM1 至 COM8 及現有的序列埠裝置；連結或取消連結連接埠</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>查詢伺服機所在連接埠：同時探測所有連接埠，報告傳回內容</translation>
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
        <source>
P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on
another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT
(the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address
in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is
taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is
standard input or output. An output, log or trace must be a regular file or a new file in
an existing folder, none of the command&apos;s inputs and each a file of its own; a link is
followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference;
2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time;
5 a log, trace or output could not be written; 128+N stopped by signal N
(130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could
be probed (each is busy, missing, refused or no serial line); 4 none answered.
</source>
        <translation>
P 為 COM1 至 COM8（視窗中的連接埠名稱）、裝置路徑，或另一台機器上的序列埠：
rfc2217://HOST:PORT（由本程式設定線路）或 socket://HOST:PORT（線路按其伺服器的設定
執行）；HOST 為主機名稱、IPv4 位址或方括號內的 IPv6 位址。FILE 為視窗的「儲存」所寫的
組態檔（也接受設定檔；其第九行被忽略）或 read 所寫的 JSON 格式（--json）；- 表示
標準輸入或輸出。輸出、記錄檔或追蹤檔案必須是一般檔案或現有資料夾中的新檔案，不能是命令的
任何輸入，且各自為獨立檔案；連結會被跟隨。

結束狀態：0 完成；1 裝置回應錯誤，或 verify 發現差異；
2 用法錯誤或檔案錯誤；3 無法開啟連接埠；4 未及時回應；
5 無法寫入記錄檔、追蹤或輸出；128+N 被訊號 N 停止
（130 Ctrl-C，143 SIGTERM）。scan：0 某個連接埠上有裝置回應；3 沒有可探測的連接埠
（均忙、缺失、被拒絕或不是序列線路）；4 均無回應。
</translation>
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
        <source>unknown command &apos;</source>
        <translation>未知命令 &apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未給出命令</translation>
    </message>
    <message>
        <source> is not an option of </source>
        <translation> 不是以下命令的選項：</translation>
    </message>
    <message>
        <source> is given twice</source>
        <translation> 被給出了兩次</translation>
    </message>
    <message>
        <source> needs a value, not an empty one</source>
        <translation> 需要一個非空的值</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind 和 --unbind 每次只能用一個</translation>
    </message>
    <message>
        <source>too many arguments for </source>
        <translation>引數過多：</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind 需要在 COMn 之後給出裝置路徑</translation>
    </message>
    <message>
        <source> needs a set-up file (or - for standard input)</source>
        <translation> 需要一個組態檔（或 - 表示標準輸入）</translation>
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
        <source> needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <translation> 需要 --port（COM1 至 COM8、裝置路徑、rfc2217://HOST:PORT 或 socket://HOST:PORT）或 DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;</source>
        <translation>--target 只能是 servo 或 controller，而不是 &apos;</translation>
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
        <translation>--station、--operator 和 --lot 會寫入記錄檔：請給出 --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout 是毫秒數，範圍 %1 至 600000（%2 的回應在線路上需 %3 ms，伺服機回應還需要稍多一點時間）</translation>
    </message>
    <message>
        <source>dravin-cli: %s: %s%s
</source>
        <translation>dravin-cli: %s: %s%s
</translation>
    </message>
    <message>
        <source>reading the setting back: it was written, but it is not verified</source>
        <translation>正在讀回設定：已寫入，但未驗證</translation>
    </message>
    <message>
        <source>written, but reading it back failed: </source>
        <translation>已寫入，但讀回失敗：</translation>
    </message>
    <message>
        <source>dravin-cli: %s: %zu of %ld values differ after %s
</source>
        <translation>dravin-cli: %s: 有 %zu 個值（共 %ld 個）在%s後不同
</translation>
    </message>
    <message>
        <source>: done and verified</source>
        <translation>：完成並已驗證</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>抹除</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source> the servo: its setting is unknown; verify it before it is used</source>
        <translation>（伺服機）：其設定未知；使用前請先用 verify 驗證</translation>
    </message>
    <message>
        <source>: acknowledged by the servo (not verified)</source>
        <translation>：伺服機已確認（未驗證）</translation>
    </message>
    <message>
        <source>reading the setting; nothing was written</source>
        <translation>正在讀取設定；未寫入任何內容</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>waiting for the universal controller; nothing was handed to it</source>
        <translation>正在等待通用控制器；未向其傳送任何內容</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program：已傳送給通用控制器；它無法讀回，因此設定未驗證</translation>
    </message>
    <message>
        <source>reading the setting</source>
        <translation>正在讀取設定</translation>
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
        <translation>dravin-cli: ports: 沒有存放連接埠連結的資料夾：此使用者無權寫入程式所在資料夾，且 XDG_CONFIG_HOME 和 HOME 均未設定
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
        <translation>dravin-cli: ports: 無法刪除 %s: %s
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
        <translation>dravin-cli: ports: 無法建立連結 %s: %s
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
        <source>opening the port; nothing was sent</source>
        <translation>正在開啟連接埠；未傳送任何內容</translation>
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
        <source>dravin-cli: %s: stopped by SIG%s while %s
</source>
        <translation>dravin-cli: %s：在以下過程中被 SIG%s 停止：%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: 無法寫入追蹤檔案 %s: %s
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
        <translation>合格</translation>
    </message>
    <message>
        <source>pass (</source>
        <translation>合格(</translation>
    </message>
    <message>
        <source>FAIL: </source>
        <translation>不合格：</translation>
    </message>
    <message>
        <source>interrupted: </source>
        <translation>中斷：</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>servo </source>
        <translation>伺服機 </translation>
    </message>
    <message>
        <source>waiting for </source>
        <translation>等待 </translation>
    </message>
    <message>
        <source> (Ctrl-C ends)</source>
        <translation>（按 Ctrl-C 結束）</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s：其回應一直損壞（%s）：請檢查伺服機的接頭和電源，或將其取下；仍在等待完整的回應
</translation>
    </message>
    <message>
        <source>programming </source>
        <translation>正在寫入 </translation>
    </message>
    <message>
        <source>take </source>
        <translation>請將 </translation>
    </message>
    <message>
        <source> off the line</source>
        <translation> 從線路上取下</translation>
    </message>
    <message>
        <source>stopped after %d%s
</source>
        <translation>已在 %d%s 個後停止
</translation>
    </message>
    <message>
        <source>%d passed, %d failed%s
</source>
        <translation>%d 個合格，%d 個不合格%s
</translation>
    </message>
    <message>
        <source> interrupted</source>
        <translation> 個中斷</translation>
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
        <source> (assigned automatically)</source>
        <translation>（自動分配）</translation>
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
        <source> at once</source>
        <translation>（同時）</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>沒有可探測的連接埠：均忙、缺失、被拒絕或不是序列線路。</translation>
    </message>
    <message>
        <source>Probing </source>
        <translation>正在探測 </translation>
    </message>
    <message>
        <source>: a Read request each, </source>
        <translation>：各傳送一個讀取請求，等待回應 </translation>
    </message>
    <message>
        <source> ms for the answer.</source>
        <translation> ms。</translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation>正在監聽 </translation>
    </message>
    <message>
        <source> for the universal controller&apos;s frame, </source>
        <translation> 上通用控制器的訊框，等待 </translation>
    </message>
    <message>
        <source>probing the ports</source>
        <translation>正在探測連接埠</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source> (no UART behind this built-in port)</source>
        <translation>（此內建連接埠後沒有 UART）</translation>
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
        <translation>%s：有伺服機回應，其設定與本伺服機原有的或寫入的設定相同；由於無法讀回本伺服機的設定，將其視為同一伺服機，不予程式化。如果是另一個伺服機，請取下後重新裝上
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s：回應過慢，回應與下一個請求重疊；將延長每次回應的等待，直到收到完整回應
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s：線路上的伺服機帶有剛寫入的設定，並在 2 秒內回來：視為上一個伺服機被重新裝上，不再程式化；請將其取下
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: 「%s」以一個被截斷的行結束（執行被中止，或磁碟已滿）；其最後 %lld 位元組已移至「%s」，記錄從最後一個完整行繼續
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>另一個程式已將其鎖定 10 秒</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>無法在旁邊保存其末尾被截斷的行</translation>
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
        <translation>無法準備通訊埠的緩衝區</translation>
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
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the servo</source>
        <translation>伺服機</translation>
    </message>
    <message>
        <source>the universal controller</source>
        <translation>通用控制器</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>抹除</translation>
    </message>
    <message>
        <source>press Retry</source>
        <translation>請按「重試」</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>請重新執行命令</translation>
    </message>
    <message>
        <source> did not answer within </source>
        <translation> 在 </translation>
    </message>
    <message>
        <source> ms on </source>
        <translation> ms 內沒有回應（連接埠 </translation>
    </message>
    <message>
        <source>.
Check the cable, </source>
        <translation>）。
請檢查纜線、</translation>
    </message>
    <message>
        <source>&apos;s power supply, and that </source>
        <translation> 的電源，以及 </translation>
    </message>
    <message>
        <source> is the port it is on.</source>
        <translation> 是否確為其所在的連接埠。</translation>
    </message>
    <message>
        <source>Nothing came back on </source>
        <translation>連接埠 </translation>
    </message>
    <message>
        <source> within </source>
        <translation> 在 </translation>
    </message>
    <message>
        <source> ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, </source>
        <translation> ms 內沒有任何傳回，連請求的回波都沒有。
可能是轉接器的 TX 和 RX 沒有在伺服機的訊號線上相連，</translation>
    </message>
    <message>
        <source> is not the adapter&apos;s port, or the adapter does not work: see the wiring page (</source>
        <translation> 不是轉接器的連接埠，或者轉接器無法運作：請參閱接線頁面（</translation>
    </message>
    <message>
        <source>); dravin-cli scan finds the port the servo is on.</source>
        <translation>）；dravin-cli scan 可找出伺服機所在的連接埠。</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on </source>
        <translation>連接埠 </translation>
    </message>
    <message>
        <source>: the adapter and the line work, but the servo did not answer within </source>
        <translation> 上只傳回了請求的回波：轉接器和線路正常，但伺服機在 </translation>
    </message>
    <message>
        <source> ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <translation> ms 內沒有回應。
請檢查伺服機的電源及其接頭是否插牢；dravin-cli scan 可找出伺服機回應的連接埠。</translation>
    </message>
    <message>
        <source>, and nothing more</source>
        <translation>，此外沒有任何內容</translation>
    </message>
    <message>
        <source> bytes, no answer)</source>
        <translation> 位元組，無回應)</translation>
    </message>
    <message>
        <source>.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to </source>
        <translation>。
這是線路上的雜訊或線路上有第二個裝置：請檢查纜線，並確認沒有其他裝置連線到 </translation>
    </message>
    <message>
        <source>The answer on </source>
        <translation>連接埠 </translation>
    </message>
    <message>
        <source> holds a value out of its range</source>
        <translation> 上的回應中有超出範圍的值</translation>
    </message>
    <message>
        <source> is </source>
        <translation> 為 </translation>
    </message>
    <message>
        <source>, but must be </source>
        <translation>，但必須為 </translation>
    </message>
    <message>
        <source> to </source>
        <translation> 至 </translation>
    </message>
    <message>
        <source>.
The setting in </source>
        <translation>。
因此 </translation>
    </message>
    <message>
        <source> may be damaged: Program a setting of yours into it.</source>
        <translation> 中的設定可能已損壞：請將您自己的設定寫入其中。</translation>
    </message>
    <message>
        <source> on </source>
        <translation>（連接埠 </translation>
    </message>
    <message>
        <source> sent an erase frame, not a setting.</source>
        <translation>）傳送的是抹除訊框，而不是設定。</translation>
    </message>
    <message>
        <source> asked for something other than the setting.</source>
        <translation>）請求的不是設定。</translation>
    </message>
    <message>
        <source>
Check what the universal controller is set to do, then </source>
        <translation>
請檢查通用控制器被設定執行的操作，然後</translation>
    </message>
    <message>
        <source> did not acknowledge the </source>
        <translation>）未確認 </translation>
    </message>
    <message>
        <source>; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>；如果再次被拒絕，請檢查伺服機的電源。</translation>
    </message>
    <message>
        <source>&apos;s answer on </source>
        <translation> 在連接埠 </translation>
    </message>
    <message>
        <source> was still coming in when the </source>
        <translation> 上的回應在 </translation>
    </message>
    <message>
        <source> ms time-out ran out (</source>
        <translation> ms 逾時結束時仍在接收（此時已收到 </translation>
    </message>
    <message>
        <source> bytes by then): it answers slowly.
Check its power supply</source>
        <translation> 位元組）：它回應緩慢。
請檢查其電源</translation>
    </message>
    <message>
        <source>, then press Retry.</source>
        <translation>，然後按「重試」。</translation>
    </message>
    <message>
        <source>; a longer --timeout waits for it.</source>
        <translation>；更長的 --timeout 可以等待它。</translation>
    </message>
    <message>
        <source>
The </source>
        <translation>
注：</translation>
    </message>
    <message>
        <source> frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation> 訊框已經發出：在讀取之前，伺服機的設定未知。</translation>
    </message>
    <message>
        <source>
Once the device is back, </source>
        <translation>
裝置恢復後，</translation>
    </message>
    <message>
        <source>Retry opens the port again.</source>
        <translation>「重試」會重新開啟連接埠。</translation>
    </message>
    <message>
        <source>run the command again.</source>
        <translation>請重新執行命令。</translation>
    </message>
    <message>
        <source>: the line was lost before the answer was sent; the universal controller did not get </source>
        <translation>：回應發出之前線路已斷開；通用控制器沒有收到</translation>
    </message>
    <message>
        <source>the acknowledge of its setting.</source>
        <translation>其設定的確認。</translation>
    </message>
    <message>
        <source>the setting.</source>
        <translation>設定。</translation>
    </message>
    <message>
        <source> closed, or its device went away.</source>
        <translation> 已關閉，或其裝置已移除。</translation>
    </message>
    <message>
        <source> was cut short or ran on (</source>
        <translation> 上的回應被截斷或過長（</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> 位元組）</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on </source>
        <translation>連接埠 </translation>
    </message>
    <message>
        <source> where its echo belongs</source>
        <translation> 上回波的位置傳回了請求以外的位元組</translation>
    </message>
    <message>
        <source>.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to </source>
        <translation>。
這是雜訊、線路速率錯誤，或線路上有第二個裝置：請檢查地線，並確認沒有其他裝置連線到 </translation>
    </message>
    <message>
        <source>A whole answer came back on </source>
        <translation>連接埠 </translation>
    </message>
    <message>
        <source>, but it does not start with the echo of the request</source>
        <translation> 上傳回了完整的回應，但它不是以請求的回波開頭</translation>
    </message>
    <message>
        <source> with a wrong checksum</source>
        <translation> 上傳回了完整的回應，但檢查碼錯誤</translation>
    </message>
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
        <translation>回波的位置傳回了請求以外的位元組</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>沒有任何傳回，連回波都沒有：請檢查接線和連接埠</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>只傳回了回波：請檢查伺服機的電源和接頭</translation>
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
        <source> after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>，此時寫入訊框已經發出：在讀取之前，伺服機的設定未知</translation>
    </message>
    <message>
        <source>no answer within </source>
        <translation>在 </translation>
    </message>
    <message>
        <source> ms: </source>
        <translation> ms 內沒有回應：</translation>
    </message>
    <message>
        <source>a slow answer: </source>
        <translation>回應緩慢：收到 </translation>
    </message>
    <message>
        <source> bytes by the time-out of </source>
        <translation> 位元組時已到 </translation>
    </message>
    <message>
        <source> ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <translation> ms 逾時，且仍有資料在傳入（裝置回應緩慢：請檢查其電源；更長的 --timeout 可以等到它）</translation>
    </message>
    <message>
        <source>the device answered wrongly: </source>
        <translation>裝置回應錯誤：</translation>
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
        <source>, line </source>
        <translation>，行 </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <translation>「%1」%2：%3。
未載入任何內容：設定保持不變。</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>文字檔案|*.txt|顯示所有檔案|*.*</translation>
    </message>
    <message>
        <source>the end points </source>
        <translation>端點 </translation>
    </message>
    <message>
        <source> are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <translation> 不是「限位」任何一級的端點（1700 + 10 x 級 和 1300 - 10 x 級）</translation>
    </message>
    <message>
        <source> is missing</source>
        <translation> 缺失</translation>
    </message>
    <message>
        <source> is not a number: &quot;</source>
        <translation> 不是數字：&quot;</translation>
    </message>
    <message>
        <source> is outside </source>
        <translation> 超出範圍 </translation>
    </message>
    <message>
        <source> to </source>
        <translation> 至 </translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>無法建立檔案</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); </source>
        <translation>它不是一般檔案（資料夾、裝置或管道無法存放設定）；</translation>
    </message>
    <message>
        <source>save under another name.</source>
        <translation>請以其他名稱儲存。</translation>
    </message>
    <message>
        <source>; it may now hold parts of both the old and the new settings.</source>
        <translation>；檔案中現在可能混有舊設定和新設定的部分內容。</translation>
    </message>
    <message>
        <source>choose a text file.</source>
        <translation>請選擇文字檔案。</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than </source>
        <translation>檔案過大，不可能存放設定：大於 </translation>
    </message>
    <message>
        <source> KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <translation> KiB，而一個設定只佔幾十個位元組；請選擇由本程式儲存的檔案。</translation>
    </message>
    <message>
        <source> is also an input of this command; give another file name.</source>
        <translation> 也是此命令的輸入；請給出另一個檔案名稱。</translation>
    </message>
    <message>
        <source> is also </source>
        <translation> 也是此命令的 </translation>
    </message>
    <message>
        <source> of this command; give each output a file of its own.</source>
        <translation>；請為每個輸出各給一個檔案。</translation>
    </message>
    <message>
        <source> is a folder; give a file name.</source>
        <translation> 是資料夾；請給出檔案名稱。</translation>
    </message>
    <message>
        <source> is a device, a pipe or a socket, not a file; give a file name.</source>
        <translation> 是裝置、管道或通訊端，而不是檔案；請給出檔案名稱。</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>檔案名稱為空；請給出檔案名稱。</translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>無法寫入 </translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>：資料夾 </translation>
    </message>
    <message>
        <source> does not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source> is not a folder; give a file in a folder.</source>
        <translation> 不是資料夾；請給出資料夾中的檔案。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>cannot make </source>
        <translation>無法建立 </translation>
    </message>
    <message>
        <source>cannot read </source>
        <translation>無法讀取 </translation>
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
  1（最小）至 50（最大）</translation>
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
 載入組態</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【儲存】<byte value="xd"/>
 儲存組態</translation>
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
        <source>How much the servo keeps up its characteristic: at a higher level the diagram&apos;s curve holds its top for longer. Higher is more. Range 1 to 3, factory value 1.</source>
        <translation>伺服機保持其特性的程度：等級越高，示意圖中的曲線保持峰值的時間越長。值越大，保持越久。範圍 1 至 3，出廠值 1。</translation>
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
        <source>How long the servo waits before it starts its fail-safe operation. Higher is longer. Range 1 to 10, factory value 5.</source>
        <translation>伺服機開始失效保護動作之前等待的時間。值越大越長。範圍 1 至 10，出廠值 5。</translation>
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
</context>
<context>
    <name>Ports</name>
    <message>
        <source> was found, but the program could not start a thread for it: %1. Close other programs and choose the port again.</source>
        <translation> 已找到，但程式無法為其啟動執行緒：%1。請關閉其他程式並重新選擇連接埠。</translation>
    </message>
    <message>
        <source> was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %1.</source>
        <translation> 已找到，但其驅動程式拒絕了線路設定（1200 bit/s，8 個資料位元，無同位檢查，1 個停止位元）：%1。</translation>
    </message>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 完成</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 不存在</translation>
    </message>
    <message>
        <source>: checking…</source>
        <translation>：正在檢查…</translation>
    </message>
    <message>
        <source>A USB serial adapter (</source>
        <translation>USB 序列埠轉接器（</translation>
    </message>
    <message>
        <source>) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <translation>）已插入，但沒有序列埠裝置：很可能被點字顯示器驅動程式 brltty 佔用了。
如果您不使用點字顯示器，請將其移除並重新插入轉接器：sudo apt remove brltty</translation>
    </message>
    <message>
        <source> does not exist</source>
        <translation> 不存在</translation>
    </message>
    <message>
        <source> (it is a link to </source>
        <translation>（它是指向 </translation>
    </message>
    <message>
        <source>, which is not there)</source>
        <translation> 的連結，而目標不存在）</translation>
    </message>
    <message>
        <source>.
Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>。
轉接器是否已插入？已插入的轉接器會獲得自己的 COM 編號：請開啟連接埠清單，選擇提示中給出該轉接器名稱的號碼（`dravin-cli ports` 也會列出它們）。</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>You may not use </source>
        <translation>您無權使用 </translation>
    </message>
    <message>
        <source> (it belongs to the group </source>
        <translation>（它屬於組 </translation>
    </message>
    <message>
        <source>).
Join that group: sudo usermod -aG </source>
        <translation>）。
請加入該組：sudo usermod -aG </translation>
    </message>
    <message>
        <source> $USER, then log out and in again.</source>
        <translation> $USER，然後登出並重新登入。</translation>
    </message>
    <message>
        <source>: no group you could join may use it (group </source>
        <translation>：您可以加入的組都無權使用它（組 </translation>
    </message>
    <message>
        <source>, mode </source>
        <translation>，模式 </translation>
    </message>
    <message>
        <source>).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;</source>
        <translation>）。
請透過 udev 規則將其分配給 dialout 組，例如在 /etc/udev/rules.d/50-serial.rules 中寫入 KERNEL==&quot;</translation>
    </message>
    <message>
        <source>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <translation>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;，然後加入該組：sudo usermod -aG dialout $USER，並登出後重新登入。</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>忙</translation>
    </message>
    <message>
        <source> is in use by </source>
        <translation> 正被以下程式使用：</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>另一個程式</translation>
    </message>
    <message>
        <source>.
End that program, or choose another port.</source>
        <translation>。
請結束該程式，或選擇其他連接埠。</translation>
    </message>
    <message>
        <source> names the built-in serial port </source>
        <translation> 指向內建序列埠 </translation>
    </message>
    <message>
        <source>, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <translation>，但並未安裝此連接埠（核心在其後未找到 UART）。
請改為選擇 USB 轉接器的連接埠：`dravin-cli ports` 會列出現有的序列埠裝置。</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>不是序列埠裝置</translation>
    </message>
    <message>
        <source> is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <translation> 不是序列埠裝置。請選擇轉接器的裝置，例如 /dev/serial/by-id/ 下的路徑。</translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> 無法開啟：</translation>
    </message>
    <message>
        <source>. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <translation>。驅動程式可能拒絕了線路設定（1200 bit/s,8N1）。</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>位址錯誤</translation>
    </message>
    <message>
        <source>. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>。遠端連接埠的格式為 rfc2217://HOST:PORT 或 socket://HOST:PORT。</translation>
    </message>
    <message>
        <source> port </source>
        <translation> 連接埠 </translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>找不到主機</translation>
    </message>
    <message>
        <source>No name server knows </source>
        <translation>沒有名稱伺服器知道 </translation>
    </message>
    <message>
        <source>. Check the name, or give the machine&apos;s IP address.</source>
        <translation>。請檢查名稱，或給出該機器的 IP 位址。</translation>
    </message>
    <message>
        <source>name server silent</source>
        <translation>名稱伺服器無響應</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of </source>
        <translation>名稱伺服器未響應對以下名稱的查詢：</translation>
    </message>
    <message>
        <source>. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>。請檢查網路連線和名稱伺服器，或給出該機器的 IP 位址。</translation>
    </message>
    <message>
        <source>name server failed</source>
        <translation>名稱伺服器錯誤</translation>
    </message>
    <message>
        <source>The name server failed to look up </source>
        <translation>名稱伺服器查詢以下名稱失敗：</translation>
    </message>
    <message>
        <source>. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>。請檢查名稱伺服器，或給出該機器的 IP 位址。</translation>
    </message>
    <message>
        <source>no such interface</source>
        <translation>無此介面</translation>
    </message>
    <message>
        <source>This machine has no network interface </source>
        <translation>本機沒有網路介面 </translation>
    </message>
    <message>
        <source> for </source>
        <translation>（用於 </translation>
    </message>
    <message>
        <source>. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>）。`ip -6 address` 會列出各介面及其鏈結本機位址。</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>連線被拒絕</translation>
    </message>
    <message>
        <source> refused the connection on port </source>
        <translation> 拒絕了連接埠 </translation>
    </message>
    <message>
        <source>: no port server listens there. Check that ser2net runs on </source>
        <translation> 上的連線：那裡沒有連接埠伺服器在監聽。請檢查 ser2net 是否在 </translation>
    </message>
    <message>
        <source> and that its configuration has this port.</source>
        <translation> 上執行，以及其設定中是否有此連接埠。</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>無路由</translation>
    </message>
    <message>
        <source>The network has no way to </source>
        <translation>網路無法到達 </translation>
    </message>
    <message>
        <source>. Check that the machine is on and connected, and its address.</source>
        <translation>。請檢查該機器是否已開機並已連網，以及其位址。</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>無回應</translation>
    </message>
    <message>
        <source> did not answer the connection to port </source>
        <translation> 沒有回應到連接埠 </translation>
    </message>
    <message>
        <source>. The machine is off, or a firewall drops the connection.</source>
        <translation> 的連線。該機器已關機，或防火牆丟棄了連線。</translation>
    </message>
    <message>
        <source>silent server</source>
        <translation>伺服器無響應</translation>
    </message>
    <message>
        <source>The server on </source>
        <translation>伺服器 </translation>
    </message>
    <message>
        <source> took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation> 接受了連線但沒有傳送任何內容。請檢查它是否為連接埠伺服器（ser2net），以及是否沒有其他用戶端佔用該連接埠。</translation>
    </message>
    <message>
        <source>not telnet</source>
        <translation>不是 telnet</translation>
    </message>
    <message>
        <source> sends plain bytes, not telnet: it is a raw port. Use </source>
        <translation> 傳送的是原始位元組，而不是 telnet：這是一個 raw 連接埠。請使用 </translation>
    </message>
    <message>
        <source>, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>，或在 ser2net 的設定中為該連接埠設定 telnet（rfc2217）。</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <translation>無 RFC 2217</translation>
    </message>
    <message>
        <source> speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation> 使用 telnet，但不允許本程式設定線路（COM-PORT-OPTION）。請在 ser2net 的設定中為該連接埠設定 telnet（rfc2217）。</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>連線已關閉</translation>
    </message>
    <message>
        <source> closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation> 立即關閉了連線（它一次只服務一個用戶端，或仍在釋放裝置）：請稍後重試。</translation>
    </message>
    <message>
        <source>flooding server</source>
        <translation>伺服器泛洪</translation>
    </message>
    <message>
        <source> sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation> 不停地傳送 telnet 命令且不讀取回應：它不是本程式可用的連接埠伺服器。請檢查在那裡監聽的是什麼。</translation>
    </message>
    <message>
        <source> closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation> 關閉了連線。可能有另一個用戶端佔用該連接埠：ser2net 一次只服務一個用戶端。</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <translation>線路設定被拒絕</translation>
    </message>
    <message>
        <source>. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>。請檢查連接埠伺服器的裝置能否以 1200 bit/s、8N1 執行。</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>在此開啟</translation>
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
        <translation>延遲計時器 %1 毫秒</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>低延遲已開啟</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>低延遲已關閉</translation>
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
        <source>the X display </source>
        <translation>X 顯示 </translation>
    </message>
    <message>
        <source>the Wayland display </source>
        <translation>Wayland 顯示 </translation>
    </message>
    <message>
        <source> (WAYLAND_DISPLAY, the socket </source>
        <translation>(WAYLAND_DISPLAY，通訊端 </translation>
    </message>
    <message>
        <source>the platform </source>
        <translation>平台 </translation>
    </message>
    <message>
        <source>no display</source>
        <translation>無顯示</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s：無法連線到%s。
請在桌面工作階段中啟動它，將 DISPLAY 指向正在執行的 X 伺服器或將 WAYLAND_DISPLAY 指向正在執行的 Wayland 合成器，或在虛擬 X 伺服器上執行：xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>, one step down</source>
        <translation>，減小一級</translation>
    </message>
    <message>
        <source>, one step up</source>
        <translation>，增大一級</translation>
    </message>
    <message>
        <source> diagram</source>
        <translation> 示意圖</translation>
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
        <source>Communication failed

</source>
        <translation>通訊失敗

</translation>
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
「埠號」用於選擇連接埠；各項的提示給出其後的裝置。

按鍵：Tab 在控制項間移動，空白鍵按下按鈕，Ctrl+O 載入組態檔，Ctrl+S 儲存組態檔，F1 顯示此框。

伺服機如何連線到 USB 序列埠轉接器，以及線路靜默說明什麼：%2。伺服機在哪個連接埠上：dravin-cli scan 會同時探測所有連接埠。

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
        <source>Usage: dravin [--trace FILE] [--demo]
The servo setting tool&apos;s window. With --trace FILE every exchange writes what passes on the
serial line to FILE (a regular file or a new one; - for standard error): milliseconds since
start, direction, the bytes in hex, the echo told apart from the device&apos;s answer. dravin-cli
does the same on the command line. Exit status 1 for a display that cannot be reached, 2 for a
trace that cannot be opened, 5 for one that could not be written.
  --demo          run against a simulated servo on COM1, for this run only, with settings of
                  its own (the user&apos;s settings and port links are left as they are)
  --help, -h      this text
  --version, -v   the version
</source>
        <translation>用法：dravin [--trace FILE] [--demo]
伺服機設定工具的視窗。使用 --trace FILE 時，每次通訊都會將序列線路上傳輸的內容寫入
FILE（一般檔案或新檔案；- 表示標準錯誤）：自啟動以來的毫秒數、方向、十六進位位元組，
並區分回波與裝置的回應。dravin-cli 在命令列上做同樣的事。結束狀態：無法連線顯示時為 1，
無法開啟追蹤檔案時為 2，無法寫入追蹤檔案時為 5。
  --demo          對 COM1 上的模擬伺服機執行，僅限本次執行，使用其自己的設定
                  （使用者的設定和連接埠連結保持不變）
  --help, -h      本說明
  --version, -v   版本
</translation>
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
        <translation>dravin: --trace 被給出了兩次
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: 無法寫入追蹤檔案 %s: %s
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
</context>
</TS>
