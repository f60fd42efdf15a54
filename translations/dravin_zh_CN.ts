<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: 无法写入日志“%s”（%s）；已在下一个舵机之前停止。最后一个舵机的行不在日志中：请手工记录，或对其运行 verify
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: 端口已关闭或其设备已移除
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: “%s”的列与 dravin-cli 的批量日志不同；文件保持不变。请指定新文件的名称，或本版本写入的日志的名称
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: “%s”是另一版本 dravin-cli 的日志，列不同（%s）；文件保持不变，以免一个文件混用两种格式。请用新名称开始新的日志，例如 --log %s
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
        <translation>dravin-cli: --log: 无法写入“%s”：%s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>端口：与窗口中名称相同的 COM1 至 COM8、设备路径（如 /dev/serial/by-id/usb-...），或另一台机器上的端口 rfc2217://HOST:PORT 或 socket://HOST:PORT（默认：$DRAVIN_PORT）</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo（默认），或 controller（经由通用控制器）</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>将设置写入 FILE，替换整个文件（默认：标准输出）</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>以一个 JSON 对象代替八行输出设置（scan：每个端口一个对象，各占一行）</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>写入后不回读设置</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>处理 N 个舵机后停止（默认：直到 Ctrl-C）</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>每个舵机向此 CSV 生产日志追加一行（-：标准输出）</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>线路静默多久才视为舵机已取下（默认 1000）</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>在日志每行中记录工位名称</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>在日志每行中记录操作员名称</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>在日志每行中记录批次名称</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>使 COMn 代表其后指定的设备 PATH（或远程端口的地址）</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>取消 COMn 的链接</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>将线路上的每个数据块连同时间写入 FILE，区分回显与应答（-：标准错误）</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>最多等待 MS 毫秒的应答（默认 3000，scan 为 237；read、verify 和 scan 至少 142，program、erase 和 batch 至少 150）</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>成功时不输出任何内容</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>显示本说明</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>显示版本</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>列出 COM1 至 COM8 及现有的串口设备；链接或取消链接端口</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>查找舵机所在端口：同时探测所有端口，报告返回的内容</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>读取设置并写为配置文件（或 JSON）</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>写入 FILE 中的设置（配置文件或 JSON，- 表示标准输入），并回读</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>将舵机擦除为出厂设置，并回读</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>将舵机的设置与 FILE 比较</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>生产循环：等待每个舵机，写入、校验、记录，等待其取下</translation>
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
        <translation>help COMMAND：该命令的用法</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting：设置的各个值、其范围及文件中的行</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
所有命令通用的选项：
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
        <translation>选项：
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>所有命令通用的选项：
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
请尝试 &apos;dravin-cli --help&apos;。
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind 和 --unbind 每次只能用一个</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind 需要在 COMn 之后指定设备路径</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port 需要一个非空的值</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan 不写跟踪：请用 read --trace 跟踪它找到的端口</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count 是舵机数量，范围 1 至 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle 是毫秒数，范围 100 至 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;：日志将每个舵机记录在一行 UTF-8 文本中：请不要包含换行、制表符或其他控制字符</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station、--operator 和 --lot 会写入日志：请同时指定 --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout 是毫秒数，范围 %1 至 600000（%2 的应答在线路上需要 %3 ms，舵机开始应答还需要稍多一点时间）</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program：已传送给通用控制器；它无法回读，因此设置未校验</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify：舵机中的设置与文件一致</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s：端口为 COM1 至 COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: 没有存放端口链接的文件夹：此用户无权写入程序所在文件夹，且 XDG_CONFIG_HOME 和 HOME 均未设置
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d 仍为 %s：该链接优先于 %s，且此用户无法更改其文件夹；请以其所有者身份在那里删除
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s 不是链接；保持不变
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: 无法删除 %s：%s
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
        <translation>dravin-cli: ports: 无法创建链接 %s：%s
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
        <translation>dravin-cli: --port %s：端口为 COM1 至 COM8、设备路径、rfc2217://HOST:PORT 或 socket://HOST:PORT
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
        <translation>dravin-cli: 无法打开 %s（%s）
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: 无法写入跟踪文件 %s：%s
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
        <translation>dravin-cli: 无法写入标准输出：%s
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
        <translation>%s：其应答一直是损坏的（%s）：请检查舵机的连接器和电源，或将其取下；仍在等待完整的应答
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d：%s；现在为 %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>链接已删除</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>原本没有链接</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s（%s；链接为 %s）
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
现有的串口设备：
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>无（未插入 USB 串口适配器）
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>没有可探测的端口：每个端口都被占用、不存在、拒绝访问或不是串行线路。</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>舵机已应答</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>通用控制器已应答</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s：有舵机应答，其设置与本舵机原有的或写入的设置相同；由于无法回读本舵机的设置，将其视为同一舵机，不予写入。如果是另一个舵机，请取下后重新装上
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s：应答过慢，应答与下一个请求重叠；将延长每次等待应答的时间，直到收到完整的应答
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s：线路上的舵机带有刚写入的设置，并在 2 秒内回来：视为上一个舵机被重新装上，因此不再写入；请将其取下
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: “%s”以一个被截断的行结束（运行被中止，或磁盘已满）；其最后 %lld 字节已移至“%s”，记录从最后一个完整行继续
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>另一个程序已将其锁定 10 秒</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>无法在其旁边保存末尾被截断的行</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>列为空闲的端口</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1：文件中为 %2，舵机中为 %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1：写入 %2，舵机中为 %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1：出厂设置为 %2，舵机中为 %3</translation>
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
        <translation>中断：%1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>舵机 %1 / %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>舵机 %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>正在等待%1（按 Ctrl-C 结束）</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>正在写入%1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>请将%1 从线路上取下</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>已处理 %n 个（共 %1 个）后停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>已处理 %n 个后停止</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>%1 个合格，%2 个不合格，%3 个中断</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 个合格，%2 个不合格</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 不是 %2 的选项</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 被指定了两次</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 需要一个非空的值</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 的参数过多</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 需要一个配置文件（或用 - 表示标准输入）</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 需要 --port（COM1 至 COM8、设备路径、rfc2217://HOST:PORT 或 socket://HOST:PORT）或 DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target 只能是 servo 或 controller，而不是“%1”</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：回读设置时被 SIG%2 停止：设置已写入，但未校验</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1：已写入，但回读失败：%2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1：擦除后，%2 个值中有 %n 个不同</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1：写入后，%2 个值中有 %n 个不同</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1：已完成并已校验</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：擦除舵机时被 SIG%2 停止：其设置未知；使用前请先用 verify 校验</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1：写入舵机时被 SIG%2 停止：其设置未知；使用前请先用 verify 校验</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1：舵机已确认（未校验）</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：读取设置时被 SIG%2 停止；未写入任何内容</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：等待通用控制器时被 SIG%2 停止；未向其传送任何内容</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：读取设置时被 SIG%2 停止</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1（自动分配）</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1（此内置端口后面没有 UART）</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>正在同时探测 %1：向每个端口发送一个读取请求，等待应答 %2 ms。</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>正在探测 %1：发送一个读取请求，等待应答 %2 ms。</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>正在同时监听 %1 上通用控制器的帧，等待 %2 ms。</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>正在监听 %1 上通用控制器的帧，等待 %2 ms。</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：探测端口时被 SIG%2 停止</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1：打开端口时被 SIG%2 停止；未发送任何内容</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P 为 COM1 至 COM8（即窗口中的端口名称）、设备路径，或另一台机器上的串口：rfc2217://HOST:PORT（由本程序设置线路）或 socket://HOST:PORT（线路按其服务器的设置运行）；HOST 为主机名、IPv4 地址或方括号内的 IPv6 地址。FILE 为窗口的“保存”所写的配置文件（也接受设置文件，其第九行将被忽略）或 read 所写的 JSON 格式（--json）；- 表示标准输入或标准输出。输出、日志或跟踪文件必须是普通文件或现有文件夹中的新文件，不能是命令的任何输入，且各自为独立的文件；符号链接会被跟随。

退出状态：0 完成；1 设备应答错误，或 verify 发现差异；2 用法错误或文件错误；3 无法打开端口；4 未及时应答；5 无法写入日志、跟踪文件或输出；128+N 被信号 N 停止（130 为 Ctrl-C，143 为 SIGTERM）。scan：0 某个端口上有设备应答；3 没有可探测的端口（每个端口都被占用、不存在、拒绝访问或不是串行线路）；4 没有任何应答。</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>值</translation>
    </message>
    <message>
        <source>range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>出厂值</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>文件行</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>舵机设置的各个值：窗口中编辑的七个值，以及 Limit 所代表的两个端点。配置文件按“文件行”的顺序每行存放一个值；JSON 和 CSV 使用此处的名称。</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>端口已经打开</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>无法打开端口</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>无法创建发送线程</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>无法创建接收线程</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>设置通信速率时出错</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>设置数据位数时出错</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>设置奇偶校验时出错</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>设置停止位数时出错</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>设置流控制失败</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>设置通信超时时间失败</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>设置 Xon 字符时出错</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>设置 Xoff 字符时出错</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>无法准备端口的缓冲区</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin 舵机设置</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>舵机设置工具</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>通过串行线路读取、编辑、写入和擦除可编程舵机的设置</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>读取、编辑、写入和擦除可编程舵机的设置</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>舵机;串口;设置;</translation>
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
        <translation>端口已关闭，或其设备已移除</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>没有任何返回</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>应答被截断或过长</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>应答缓慢，超时结束时仍在接收</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>回显的位置返回了请求以外的字节</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>没有任何返回，连回显都没有：请检查接线和端口</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>只返回了回显：请检查舵机的电源和连接器</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>校验和错误：线路上有噪声，或线路上有第二个设备</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>超出范围的值</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>设备拒绝了该请求</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>应答发出之前线路已断开</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>意外的应答</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>端口已关闭或其设备已移除</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>%2 上的舵机在 %1 ms 内没有应答。
请检查电缆、舵机的电源，以及 %3 是否确为舵机所在的端口。</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>%2 上的通用控制器在 %1 ms 内没有应答。
请检查电缆、通用控制器的电源，以及 %3 是否确为通用控制器所在的端口。</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>%1 在 %2 ms 内没有任何返回，连请求的回显都没有。
可能是适配器的 TX 和 RX 没有在舵机的信号线上相连、%3 不是适配器的端口，或者适配器不工作：请参阅接线页面（%4）；dravin-cli scan 可找出舵机所在的端口。</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>%1 上只返回了请求的回显：适配器和线路正常，但舵机在 %2 ms 内没有应答。
请检查舵机的电源及其连接器是否插牢；dravin-cli scan 可找出舵机应答的端口。</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 上回显的位置返回了请求以外的字节，此外没有任何内容。
这是噪声、线路速率错误，或线路上有第二个设备：请检查地线，并确认没有其他设备连接到 %2。</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>%1 上回显的位置返回了请求以外的字节（%n 字节，无应答）。
这是噪声、线路速率错误，或线路上有第二个设备：请检查地线，并确认没有其他设备连接到 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>%1 上的应答被截断或过长（%n 字节）。
这是线路上的噪声，或线路上有第二个设备：请检查电缆，并确认没有其他设备连接到 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 上返回了完整的应答，但它不是以请求的回显开头。
这是线路上的噪声，或线路上有第二个设备：请检查电缆，并确认没有其他设备连接到 %2。</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 上返回了完整的应答，但校验和错误。
这是线路上的噪声，或线路上有第二个设备：请检查电缆，并确认没有其他设备连接到 %2。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 上的应答中有超出范围的值。
舵机中的设置可能已损坏：请用“写入”将您自己的设置写入舵机。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>%1 上的应答中有超出范围的值。
通用控制器中的设置可能已损坏：请用“写入”将您自己的设置写入通用控制器。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>%1 上的应答中有超出范围的值：%2 为 %3，但必须在 %4 至 %5 之间。
舵机中的设置可能已损坏：请用“写入”将您自己的设置写入舵机。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>%1 上的应答中有超出范围的值：%2 为 %3，但必须在 %4 至 %5 之间。
通用控制器中的设置可能已损坏：请用“写入”将您自己的设置写入通用控制器。</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 上的通用控制器发送的是擦除帧，而不是设置。</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>%1 上的通用控制器请求的不是设置。</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>请检查通用控制器被设定执行的操作，然后按“重试”。</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>请检查通用控制器被设定执行的操作，然后重新运行命令。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 上的舵机没有确认“读取”。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>%1 上的舵机没有确认“写入”。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>%1 上的舵机没有确认“擦除”。</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>请按“重试”；如果再次被拒绝，请检查舵机的电源。</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>请重新运行命令；如果再次被拒绝，请检查舵机的电源。</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>%1 上舵机的应答在 %2 ms 超时结束时仍在接收（此时已收到 %n 字节）：舵机应答缓慢。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>%1 上通用控制器的应答在 %2 ms 超时结束时仍在接收（此时已收到 %n 字节）：通用控制器应答缓慢。</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>请检查其电源，然后按“重试”。</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>请检查其电源；更长的 --timeout 可以等到它的应答。</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>“写入”帧已经发出：在读取之前，舵机的设置未知。</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>“擦除”帧已经发出：在读取之前，舵机的设置未知。</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>设备恢复后，按“重试”即可重新打开端口。</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>设备恢复后，请重新运行命令。</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1：应答发出之前线路已断开；通用控制器没有收到其设置的确认。</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1：应答发出之前线路已断开；通用控制器没有收到设置。</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 已关闭，或其设备已移除。</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>写入帧发出后端口已关闭或其设备已移除：在读取之前，舵机的设置未知</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>%1 ms 内没有应答：%2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>应答缓慢：到 %1 ms 超时时已收到 %n 字节，且仍有数据在传入（设备应答缓慢：请检查其电源；更长的 --timeout 可以等到它的应答）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>设备应答错误：%1（%2，%n 字节）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>无法保存设置：XDG_CONFIG_HOME 和 HOME 均未指定存放它们的文件夹。</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>文本文件|*.txt|所有文件|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>文件名为空；请指定文件名。</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>上端点 %1 和下端点 %2 不对应“限位”的任何一级（1700 + 10 x 级，1300 - 10 x 级）</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 不是数字：“%2”</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 的值 %2 超出范围 %3 至 %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>它不是普通文件（文件夹、设备或管道无法存放设置）；请以其他名称保存。</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>它不是普通文件（文件夹、设备或管道无法存放设置）；请选择文本文件。</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1；文件中现在可能混有旧设置和新设置的部分内容。</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>文件过大，不可能存放设置：大于 %1 KiB，而一个设置只占几十个字节；请选择由本程序保存的文件。</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>无法创建 %1：%2。</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 也是此命令的输入；请指定另一个文件名。</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 也是此命令的日志；请为每个输出各指定一个文件。</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 也是此命令的输出；请为每个输出各指定一个文件。</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 是文件夹；请指定文件名。</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 是设备、管道或套接字，而不是文件；请指定文件名。</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>无法写入 %1：文件夹 %2 不存在。</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>无法写入 %1：%2 不是文件夹；请指定文件夹中的文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>“%1”第 %2 行：%3。
未加载任何内容：设置保持不变。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>“%1”：%2。
未加载任何内容：设置保持不变。</translation>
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
        <translation>脉冲展宽</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>设置特性的保持</translation>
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
        <translation>设置动作速度</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>冲力</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>设置舵机的初始反应</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  1（低）至 10（高）</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>死区宽度</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>设置中立位置的死区</translation>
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
        <translation>设置停止时的制动特性</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>保护定时器</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>设置开始失效保护动作<byte value="xd"/>
 之前的时间</translation>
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
        <translation>设置工作角度的限位</translation>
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
        <translation>【读取】<byte value="xd"/>
 从目标读取数据</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【写入】<byte value="xd"/>
 将数据写入目标</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【擦除】<byte value="xd"/>
 恢复出厂设置</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【打开】<byte value="xd"/>
 加载配置文件</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【保存】<byte value="xd"/>
 保存配置文件</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【退出】<byte value="xd"/>
 退出程序</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【通信端口】<byte value="xd"/>
 设置端口号</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【目标】<byte value="xd"/>
 设置目标</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>舵机的动作速度。值越大越快。范围 1 至 3，出厂值 1。</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>舵机开始动作时初始反应的强度。值越大越强。范围 1 至 10，出厂值 5。</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>中立位置死区的宽度：中心周围舵机不作反应的区域。值越大越宽。范围 1 至 5，出厂值 1。</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>舵机停止时的制动方式：为 1 时略微越过停止位置后返回，为 2 时停止而不越过。值越大制动越强。范围 1 至 2，出厂值 1。</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>舵机在中心两侧可转动的幅度：即工作角度的限位，它决定两个端点“上端点”和“下端点”。值越大越宽。范围 0 至 50，出厂值 30。</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>工作角度的上端，由“限位”决定：1700 加上“限位”每级 10，在中心 1500 之上的距离与“下端点”在其之下的距离相同。值越大越宽。范围 1700 至 2200，出厂值 2000。</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>工作角度的下端，由“限位”决定：1300 减去“限位”每级 10，在中心 1500 之下的距离与“上端点”在其之上的距离相同。值越小越宽。范围 800 至 1300，出厂值 1000。</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>舵机开始动作后保持驱动力的时长，以等级表示：等级越高，示意图中的曲线保持峰值的时间越长，舵机朝目标位置推进的时间也越长。舵机停得过早或在负载下被推回时调高；越过目标位置或发热时调低。范围 1 至 3 级，出厂值 1。</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>舵机开始失效保护动作之前等待的时间，以等级表示：等级越高，等待越久。调低可使被卡住或丢失信号的舵机更早进行自我保护；舵机在重负载下正常工作时进入失效保护，则调高。范围 1 至 10 级，出厂值 5。</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>已打开 COM%1</translation>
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
        <translation>无权限</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>被占用</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>不是串口设备</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>地址错误</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>找不到主机</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>域名服务器无响应</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>域名服务器出错</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>无此接口</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>无路由</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>无应答</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>服务器不发送数据</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>不是 telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>不支持 RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>服务器持续发送数据</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>线路设置被拒绝</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>失败</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>已由本程序打开</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>无法打开 COM%1：%2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>此处 /proc 隐藏了其他用户的进程（hidepid），因此其他用户的程序可能在不可见的情况下占用 %1 并截走应答。</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>此处运行着当前用户无法查看其已打开文件的进程（例如其他用户的进程）：其中之一可能占用 %1 并截走应答。</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>已知会占用串口的程序 %1 正在运行，而当前用户无法看到它占用了哪些端口：它可能占用 %2 并截走应答。</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>已知会占用串口的程序 %1 正在运行，而当前用户无法看到它们占用了哪些端口：其中之一可能占用 %2 并截走应答。</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>如果此处不需要它，请停止它：sudo systemctl stop %1。</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>如果此处不需要它们，请停止它们：sudo systemctl stop %1。</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>要查出端口的占用者，请以能看到所有进程的用户身份查看：%1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>不支持低延迟</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>打开时请求低延迟</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>延迟计时器 %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>低延迟已开启</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>低延迟已关闭</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>USB 串口适配器（%1）已插入，但没有串口设备：很可能被盲文显示器驱动程序 brltty 占用了。
如果您不使用盲文显示器，请将其卸载并重新插入适配器：sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 不存在（它是指向 %2 的链接，而目标不存在）。</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>适配器是否已插入？已插入的适配器会获得自己的 COM 号：请打开端口列表，选择提示中给出该适配器名称的号码（`dravin-cli ports` 也会列出它们）。</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>您无权使用 %1（它属于组 %2）。
请加入该组：sudo usermod -aG %2 $USER，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>您无权使用 %1：您可以加入的组都无权使用它（组 %2，模式 %3）。
请通过 udev 规则将其分配给 dialout 组，例如在 /etc/udev/rules.d/50-serial.rules 中写入 KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;，然后加入该组：sudo usermod -aG dialout $USER，并注销后重新登录。</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 正被另一个程序使用。
请结束该程序，或选择其他端口。</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 正被 %2 使用。
请结束该程序，或选择其他端口。</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 指向内置串口 %2，但并未安装此端口（内核在其后面未找到 UART）。
请改为选择 USB 适配器的端口：`dravin-cli ports` 会列出现有的串口设备。</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 不是串口设备。请选择适配器的设备，例如 /dev/serial/by-id/ 下的路径。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>无法打开 %1：%2。驱动程序可能拒绝了线路设置（1200 bit/s，8N1）。</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1：%2。远程端口的格式为 rfc2217://HOST:PORT 或 socket://HOST:PORT。</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>域名服务器中找不到 %1。请检查名称，或指定该机器的 IP 地址。</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>域名服务器未响应对 %1 的查询。请检查网络连接和域名服务器，或指定该机器的 IP 地址。</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>域名服务器查询 %1 失败。请检查域名服务器，或指定该机器的 IP 地址。</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>本机没有用于 %1 的网络接口 %2。`ip -6 address` 会列出各接口及其链路本地地址。</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 拒绝了端口 %2 上的连接：那里没有端口服务器在监听。请检查 %1 上是否运行着 ser2net，以及其配置中是否有此端口。</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>网络无法到达 %1。请检查该机器是否已开机并已联网，以及其地址是否正确。</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 没有应答对端口 %2 的连接。该机器已关机，或防火墙丢弃了连接。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>%1 端口 %2 上的服务器接受了连接，但没有发送任何内容。请检查它是否为端口服务器（ser2net），以及是否有其他客户端占用该端口。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>%1 端口 %2 上的服务器发送的是原始字节，而不是 telnet：这是一个 raw 端口。请使用 %3，或在 ser2net 的配置中将该端口设为 telnet(rfc2217)。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>%1 端口 %2 上的服务器使用 telnet，但不允许本程序设置线路（COM-PORT-OPTION）。请在 ser2net 的配置中将该端口设为 telnet(rfc2217)。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>%1 端口 %2 上的服务器立即关闭了连接（它一次只服务一个客户端，或仍在释放设备）：请稍后重试。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>%1 端口 %2 上的服务器不停地发送 telnet 命令，且不读取应答：它不是本程序可用的端口服务器。请检查在那里监听的是什么程序。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>%1 端口 %2 上的服务器关闭了连接。可能有另一个客户端占用该端口：ser2net 一次只服务一个客户端。</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1：%2。请检查端口服务器的设备能否以 1200 bit/s、8N1 运行。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>已找到 %1，但程序无法为其启动线程：%2。请关闭其他程序并重新选择端口。</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>已找到 %1，但其驱动程序拒绝了线路设置（1200 bit/s，8 个数据位，无校验，1 个停止位）：%2。</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1：正在检查…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>读取完成</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>通信失败</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>请检查电缆连接或舵机的电源</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>请检查电缆连接或通用控制器的电源</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>脉冲展宽</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>冲力</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>死区宽度</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>保护定时器</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限位</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>上端点</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>下端点</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>显示（未指定）</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s：无法连接到 %s。
请在桌面会话中启动它，将 DISPLAY 指向正在运行的 X 服务器或将 WAYLAND_DISPLAY 指向正在运行的 Wayland 合成器，或在虚拟 X 服务器上运行：xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>示意图</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>请准备好<byte value="xd"/>
通用控制器</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>通用控制器<byte value="xd"/>
无法执行擦除</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>“读取”从舵机（或在“目标”下选择的通用控制器）获取设置，“写入”将窗口中的设置写入其中，“擦除”将舵机恢复为出厂设置。
“端口号”用于选择端口；各项的提示会给出该端口所连接的设备。

按键：Tab 在控件间移动，空格键按下按钮，Ctrl+O 加载配置文件，Ctrl+S 保存配置文件，F1 显示此框。

舵机与 USB 串口适配器的接线方法，以及线路静默时的可能原因：%2。要找出舵机所在的端口，可使用 dravin-cli scan 同时探测所有端口。

设置和所选端口保存在 %1 中。</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>无文件（XDG_CONFIG_HOME 和 HOME 均未设置）</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>舵机设置 V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>通信端口</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>舵机</translation>
    </message>
    <message>
        <source>Plexa</source>
        <translation>Plexa</translation>
    </message>
    <message>
        <source>dravin: unknown option %s
%s</source>
        <translation>dravin: 未知选项 %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace 需要一个文件名
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace 被指定了两次
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: 无法写入跟踪文件 %s：%s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: 未找到显示（未设置 DISPLAY）；请在 xvfb-run 下运行它，例如：xvfb-run -a %s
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
        <translation>dravin: 演示：COM1 上的模拟舵机（%s）
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>模拟舵机（dravin-servo-sim）未与程序安装在同一位置</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>没有用于演示的文件夹：%1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 未能启动：%2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 没有输出任何行</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>X 显示 %1（DISPLAY）</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>Wayland 显示 %1（WAYLAND_DISPLAY，套接字 %2）</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>平台 %1（QT_QPA_PLATFORM）</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1，减小一级</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1，增大一级</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1 示意图</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>通信失败

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>示意图中，绿色表示低设置，黄色表示中等设置，红色表示高设置。</translation>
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
舵机设置工具的窗口。使用 --trace FILE 时，每次通信都会将串行线路上传输的内容
写入 FILE（普通文件或新文件；- 表示标准错误）：自启动以来的毫秒数、方向、
十六进制字节，并区分回显与设备的应答。dravin-cli 在命令行上执行相同的操作。
退出状态：无法连接显示时为 1，无法打开跟踪文件时为 2，无法写入跟踪文件时为 5。
  --demo          对 COM1 上的模拟舵机运行，仅限本次运行，使用其自己的设置
                  （用户的设置和端口链接保持不变）
  --help, -h      显示本说明
  --version, -v   显示版本
</translation>
    </message>
</context>
</TS>
