<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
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
        <translation>dravin-cli: batch: ログ &quot;%s&quot; に書き込めませんでした (%s)。次のサーボの前で停止しました。最後のサーボの行は記録されていません: 手で記録するか、そのサーボに verify を実行してください
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: ポートが閉じたか、デバイスが取り外されました
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; の列は dravin-cli のバッチ記録の列と異なります。ファイルはそのままにしました。新しいファイル名か、このバージョンが書いた記録を指定してください
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; は別のバージョンの dravin-cli の記録で、列が異なります (%s)。1 つのファイルに 2 つの形式が混ざらないよう、ファイルはそのままにしました。新しい名前で記録を始めてください (例: --log %s)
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
        <translation>dravin-cli: --log: &quot;%s&quot; に書き込めません: %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>ポート: ウィンドウでの名前 COM1～COM8、/dev/serial/by-id/usb-... などのデバイスパス、または別のマシンのポート rfc2217://HOST:PORT か socket://HOST:PORT (既定: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (既定)、または汎用コントローラ経由なら controller</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>設定を FILE に書き出す (ファイル全体を置き換え、既定: 標準出力)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>8 行の代わりに設定を 1 つの JSON オブジェクトで出力 (scan: ポートごとに 1 オブジェクト、各 1 行)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>書き込み後に設定を読み戻さない</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>N 個のサーボの後に停止 (既定: Ctrl-C まで)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>サーボごとに 1 行をこの CSV 生産記録に追記 (-: 標準出力)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>サーボが取り外されたとみなすまでに回線が無音であるべき時間 (既定 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>ログの各行に記録するステーション名</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>ログの各行に記録する作業者名</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>ログの各行に記録するロット名</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>COMn を続くデバイス PATH (またはリモートポートのアドレス) に割り当てる</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>COMn の割り当てを解除する</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>回線上のすべてのチャンクを時刻付きで FILE に書き出す。エコーと応答は区別する (-: 標準エラー出力)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>応答を最大 MS ミリ秒待つ (既定 3000、scan は 237。read、verify、scan は 142 以上、program、erase、batch は 150 以上)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>成功時には何も出力しない</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>このテキスト</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>COM1～COM8 と接続中のシリアルデバイスを一覧表示。ポートの割り当てと解除</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>サーボの接続ポートを探す: 全ポートを同時にプローブし、応答を表示</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>設定を読み出し、セットアップファイル (または JSON) として書き出す</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>FILE の設定 (セットアップファイルまたは JSON、- は標準入力) を書き込み、読み戻す</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>サーボを工場出荷時の設定に消去し、読み戻す</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>サーボの設定を FILE と比較する</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>生産ループ: サーボごとに待機、書き込み、検証、記録し、取り外されるまで待つ</translation>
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
P は COM1～COM8 (ウィンドウでのポート名)、デバイスパス、または別のマシンのシリアルポート:
rfc2217://HOST:PORT (このプログラムが回線を設定) または socket://HOST:PORT (回線は
サーバーの設定のまま)。HOST はホスト名、IPv4 アドレス、または角括弧で囲んだ IPv6 アドレス。
FILE はウィンドウの「保存」が書くセットアップファイル (設定ファイルも可。9 行目は無視) か、
read が書く JSON 形式 (--json)。- は標準入力または標準出力。出力、ログ、トレースは通常
ファイルか既存フォルダー内の新しいファイルで、コマンドの入力のいずれでもなく、それぞれ別の
ファイルであること。リンクはたどります。

終了ステータス: 0 完了、1 デバイスの応答が不正、または verify で差異あり、
2 使い方の誤りまたは不正なファイル、3 ポートを開けない、4 時間内に応答なし、
5 ログ、トレース、出力を書き込めなかった、128+N シグナル N で停止
(130 Ctrl-C、143 SIGTERM)。scan: 0 いずれかのポートでデバイスが応答、3 プローブできる
ポートなし (どれも使用中、存在しない、拒否、またはシリアル回線でない)、4 応答なし。
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>使い方: dravin-cli COMMAND [OPTIONS]

コマンド:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help COMMAND: そのコマンドの使い方</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting: 設定の各値、その範囲とファイルの行</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
全コマンド共通のオプション:
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>使い方: dravin-cli %1
%2。

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>オプション:
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>全コマンド共通のオプション:
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
&apos;dravin-cli --help&apos; を参照してください。
</translation>
    </message>
    <message>
        <source>unknown command &apos;</source>
        <translation>不明なコマンド &apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source> is not an option of </source>
        <translation> は次のコマンドのオプションではありません: </translation>
    </message>
    <message>
        <source> is given twice</source>
        <translation> が 2 回指定されています</translation>
    </message>
    <message>
        <source> needs a value, not an empty one</source>
        <translation> には空でない値が必要です</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind と --unbind は一度に 1 つずつ指定してください</translation>
    </message>
    <message>
        <source>too many arguments for </source>
        <translation>引数が多すぎます: </translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind には COMn の後にデバイスパスが必要です</translation>
    </message>
    <message>
        <source> needs a set-up file (or - for standard input)</source>
        <translation> にはセットアップファイル (標準入力なら -) が必要です</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port には空でない値が必要です</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan はトレースを書きません: 見つかったポートを read --trace でトレースしてください</translation>
    </message>
    <message>
        <source> needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <translation> には --port (COM1～COM8、デバイスパス、rfc2217://HOST:PORT または socket://HOST:PORT) または DRAVIN_PORT が必要です</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;</source>
        <translation>--target は servo または controller です。次の値は不可: &apos;</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count はサーボの個数で、1～1000000 です</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle はミリ秒数で、100～600000 です</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: ログは各サーボを UTF-8 テキストの 1 行に記録します: 改行、タブ、その他の制御文字を含めずに指定してください</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station、--operator、--lot はログに書き込まれます: --log を指定してください</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout はミリ秒数で、%1～600000 です (%2 の応答は回線上で %3 ms かかり、サーボの応答にはさらに少し必要です)</translation>
    </message>
    <message>
        <source>dravin-cli: %s: %s%s
</source>
        <translation>dravin-cli: %s: %s%s
</translation>
    </message>
    <message>
        <source>reading the setting back: it was written, but it is not verified</source>
        <translation>設定を読み戻し中: 書き込みは済みましたが、検証されていません</translation>
    </message>
    <message>
        <source>written, but reading it back failed: </source>
        <translation>書き込みましたが、読み戻しに失敗しました: </translation>
    </message>
    <message>
        <source>dravin-cli: %s: %zu of %ld values differ after %s
</source>
        <translation>dravin-cli: %s: 値 %zu 個 (全 %ld 個中) が %s の後で異なります
</translation>
    </message>
    <message>
        <source>: done and verified</source>
        <translation>: 完了、検証済み</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source> the servo: its setting is unknown; verify it before it is used</source>
        <translation> (サーボ): 設定は不明です。使用前に verify で確認してください</translation>
    </message>
    <message>
        <source>: acknowledged by the servo (not verified)</source>
        <translation>: サーボが受理しました (未検証)</translation>
    </message>
    <message>
        <source>reading the setting; nothing was written</source>
        <translation>設定を読み出し中。何も書き込んでいません</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>waiting for the universal controller; nothing was handed to it</source>
        <translation>汎用コントローラを待機中。何も渡していません</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: 汎用コントローラに渡しました。読み戻せないため、設定は検証されていません</translation>
    </message>
    <message>
        <source>reading the setting</source>
        <translation>設定を読み出し中</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: サーボはファイルの設定を保持しています</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s: ポートは COM1～COM8 です
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: ポートの割り当て用フォルダーがありません: プログラムのフォルダーにはこのユーザーは書き込めず、XDG_CONFIG_HOME も HOME も設定されていません
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d は %s のままです: その割り当ては %s より優先され、そのフォルダーはこのユーザーでは変更できません。所有者としてそこで削除してください
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s はリンクではありません。そのままにしました
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: %s を削除できません: %s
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
        <translation>dravin-cli: ports: リンク %s を作成できません: %s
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
        <translation>dravin-cli: --port %s: ポートは COM1～COM8、デバイスパス、rfc2217://HOST:PORT または socket://HOST:PORT です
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
        <translation>ポートを開いています。何も送信していません</translation>
    </message>
    <message>
        <source>dravin-cli: %s cannot be opened (%s)
%s
</source>
        <translation>dravin-cli: %s を開けません (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: %s: stopped by SIG%s while %s
</source>
        <translation>dravin-cli: %s: SIG%s により停止しました — %s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: トレース %s を書き込めませんでした: %s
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
        <translation>dravin-cli: 標準出力に書き込めません: %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>pass (</source>
        <translation>合格 (</translation>
    </message>
    <message>
        <source>FAIL: </source>
        <translation>不合格: </translation>
    </message>
    <message>
        <source>interrupted: </source>
        <translation>中断: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>servo </source>
        <translation>サーボ </translation>
    </message>
    <message>
        <source>waiting for </source>
        <translation>待機中: </translation>
    </message>
    <message>
        <source> (Ctrl-C ends)</source>
        <translation> (Ctrl-C で終了)</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: 応答が壊れて返り続けます (%s): サーボのコネクターと電源を確認するか、取り外してください。完全な応答を待ち続けています
</translation>
    </message>
    <message>
        <source>programming </source>
        <translation>書き込み中: </translation>
    </message>
    <message>
        <source>take </source>
        <translation>次に </translation>
    </message>
    <message>
        <source> off the line</source>
        <translation> を回線から外してください</translation>
    </message>
    <message>
        <source>stopped after %d%s
</source>
        <translation>%d%s 個で停止しました
</translation>
    </message>
    <message>
        <source>%d passed, %d failed%s
</source>
        <translation>合格 %d 件、不合格 %d 件%s
</translation>
    </message>
    <message>
        <source> interrupted</source>
        <translation> 件中断</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d: %s。現在は %s です
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>割り当てを解除しました</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>割り当てはありませんでした</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s。割り当ては %s)
</translation>
    </message>
    <message>
        <source> (assigned automatically)</source>
        <translation> (自動割り当て)</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
接続中のシリアルデバイス:
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>なし (USB シリアルアダプターが接続されていません)
</translation>
    </message>
    <message>
        <source> at once</source>
        <translation> (同時)</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>プローブするポートがありません: どれも使用中、存在しない、拒否、またはシリアル回線ではありません。</translation>
    </message>
    <message>
        <source>Probing </source>
        <translation>プローブ中: </translation>
    </message>
    <message>
        <source>: a Read request each, </source>
        <translation>: それぞれに読み出し要求を送り、応答を </translation>
    </message>
    <message>
        <source> ms for the answer.</source>
        <translation> ms 待ちます。</translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation>待ち受け中: </translation>
    </message>
    <message>
        <source> for the universal controller&apos;s frame, </source>
        <translation> で汎用コントローラのフレームを待ちます。待ち時間 </translation>
    </message>
    <message>
        <source>probing the ports</source>
        <translation>ポートをプローブ中</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source> (no UART behind this built-in port)</source>
        <translation> (この内蔵ポートの先に UART がありません)</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>サーボが応答しました</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>汎用コントローラが応答しました</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s: このサーボが以前持っていた設定、または書き込んだ設定を持つサーボが応答しています。このサーボの設定を読み戻せなかったため、同じサーボとみなし、プログラムしません。別のサーボであれば、いったん取り外して付け直してください
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: 応答が遅く、次の要求と重なっています。完全な応答が届くまで、応答ごとの待ち時間を延ばしています
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: 回線上のサーボは書き込んだばかりの設定を持ち、2 秒以内に戻ってきました。直前のサーボを付け直したものとみなし、再度プログラムしません。取り外してください
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; は途中で切れた行で終わっていました (中断された実行か、いっぱいになったディスク)。末尾の %lld バイトを &quot;%s&quot; に移し、最後の完全な行から記録を続けます
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>別のプログラムが 10 秒間ロックしたままです</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>末尾の途中で切れた行を横に保存できませんでした</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>空きと表示されたポート</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1: ファイルは %2、サーボは %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1: 書き込んだ値は %2、サーボは %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1: 工場出荷時の値は %2、サーボは %3</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>ポートは、すでにオープンされています</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>ポートをオープンできませんでした</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>送信用スレッドを生成できませんでした</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>受信用スレッドを生成できませんでした</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>通信速度の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>通信ビット数の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>通信パリティチェックの設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>通信ストップビット数の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>通信フロー制御の設定で失敗しました</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>通信タイムアウト時間の設定で失敗しました</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Ｘｏｎ文字の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Ｘｏｆｆ文字の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>通信用ポートのバッファを準備できませんでした</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin サーボ設定</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>サーボ設定ツール</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>プログラマブルサーボの設定をシリアル回線で読み出し、編集、書き込み、消去します</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>プログラマブルサーボの設定を読み出し、編集、書き込み、消去します</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the servo</source>
        <translation>サーボ</translation>
    </message>
    <message>
        <source>the universal controller</source>
        <translation>汎用コントローラ</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み出し</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>press Retry</source>
        <translation>「再試行」を押してください</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>コマンドを再実行してください</translation>
    </message>
    <message>
        <source> did not answer within </source>
        <translation> は </translation>
    </message>
    <message>
        <source> ms on </source>
        <translation> ms 以内に応答しませんでした (ポート </translation>
    </message>
    <message>
        <source>.
Check the cable, </source>
        <translation>)。
ケーブル、</translation>
    </message>
    <message>
        <source>&apos;s power supply, and that </source>
        <translation> の電源、および </translation>
    </message>
    <message>
        <source> is the port it is on.</source>
        <translation> がその接続先ポートであることを確認してください。</translation>
    </message>
    <message>
        <source>Nothing came back on </source>
        <translation>ポート </translation>
    </message>
    <message>
        <source> within </source>
        <translation> では </translation>
    </message>
    <message>
        <source> ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, </source>
        <translation> ms 以内に何も返ってきませんでした。要求のエコーすらありません。
アダプターの TX と RX がサーボの信号線上でつながっていないか、</translation>
    </message>
    <message>
        <source> is not the adapter&apos;s port, or the adapter does not work: see the wiring page (</source>
        <translation> がアダプターのポートではないか、アダプターが動作していません: 配線ページを参照してください (</translation>
    </message>
    <message>
        <source>); dravin-cli scan finds the port the servo is on.</source>
        <translation>)。dravin-cli scan でサーボの接続ポートを探せます。</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on </source>
        <translation>要求のエコーだけが返ってきました: ポート </translation>
    </message>
    <message>
        <source>: the adapter and the line work, but the servo did not answer within </source>
        <translation>。アダプターと回線は動作していますが、サーボは </translation>
    </message>
    <message>
        <source> ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <translation> ms 以内に応答しませんでした。
サーボの電源とコネクターの差し込みを確認してください。dravin-cli scan でサーボが応答するポートを探せます。</translation>
    </message>
    <message>
        <source>, and nothing more</source>
        <translation>。それ以外は何もありません</translation>
    </message>
    <message>
        <source> bytes, no answer)</source>
        <translation> バイト、応答なし)</translation>
    </message>
    <message>
        <source>.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to </source>
        <translation>。
回線上のノイズか、回線上の 2 台目のデバイスです: ケーブルを確認し、次のポートにほかに何も接続されていないことを確認してください: </translation>
    </message>
    <message>
        <source>The answer on </source>
        <translation>ポート </translation>
    </message>
    <message>
        <source> holds a value out of its range</source>
        <translation> の応答に範囲外の値があります</translation>
    </message>
    <message>
        <source> is </source>
        <translation> が </translation>
    </message>
    <message>
        <source>, but must be </source>
        <translation> ですが、範囲は </translation>
    </message>
    <message>
        <source> to </source>
        <translation> ～ </translation>
    </message>
    <message>
        <source>.
The setting in </source>
        <translation>。
そのため </translation>
    </message>
    <message>
        <source> may be damaged: Program a setting of yours into it.</source>
        <translation> の設定は破損している可能性があります。手元の設定を書き込んでください。</translation>
    </message>
    <message>
        <source> on </source>
        <translation> (ポート </translation>
    </message>
    <message>
        <source> sent an erase frame, not a setting.</source>
        <translation>) が設定ではなく消去フレームを送ってきました。</translation>
    </message>
    <message>
        <source> asked for something other than the setting.</source>
        <translation>) が設定以外のものを要求しました。</translation>
    </message>
    <message>
        <source>
Check what the universal controller is set to do, then </source>
        <translation>
汎用コントローラの動作設定を確認してから、</translation>
    </message>
    <message>
        <source> did not acknowledge the </source>
        <translation>) は次のコマンドを受理しませんでした: </translation>
    </message>
    <message>
        <source>; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>。再度拒否される場合は、サーボの電源を確認してください。</translation>
    </message>
    <message>
        <source>&apos;s answer on </source>
        <translation> の応答は、ポート </translation>
    </message>
    <message>
        <source> was still coming in when the </source>
        <translation> で </translation>
    </message>
    <message>
        <source> ms time-out ran out (</source>
        <translation> ms のタイムアウト時点でまだ受信中でした (その時点で </translation>
    </message>
    <message>
        <source> bytes by then): it answers slowly.
Check its power supply</source>
        <translation> バイト): 応答が遅いです。
電源を確認してください</translation>
    </message>
    <message>
        <source>, then press Retry.</source>
        <translation>。その後「再試行」を押してください。</translation>
    </message>
    <message>
        <source>; a longer --timeout waits for it.</source>
        <translation>。--timeout を長くすれば待てます。</translation>
    </message>
    <message>
        <source>
The </source>
        <translation>
注: </translation>
    </message>
    <message>
        <source> frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation> フレームは送信済みでした: サーボの設定は読み出すまで不明です。</translation>
    </message>
    <message>
        <source>
Once the device is back, </source>
        <translation>
デバイスが戻ったら、</translation>
    </message>
    <message>
        <source>Retry opens the port again.</source>
        <translation>「再試行」でポートを開き直します。</translation>
    </message>
    <message>
        <source>run the command again.</source>
        <translation>コマンドを再実行してください。</translation>
    </message>
    <message>
        <source>: the line was lost before the answer was sent; the universal controller did not get </source>
        <translation>: 応答を送る前に回線が失われました。汎用コントローラは次を受け取っていません: </translation>
    </message>
    <message>
        <source>the acknowledge of its setting.</source>
        <translation>設定の受理通知。</translation>
    </message>
    <message>
        <source>the setting.</source>
        <translation>設定。</translation>
    </message>
    <message>
        <source> closed, or its device went away.</source>
        <translation> が閉じたか、デバイスが取り外されました。</translation>
    </message>
    <message>
        <source> was cut short or ran on (</source>
        <translation> の応答が途中で切れたか、長すぎます (</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> バイト)</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on </source>
        <translation>ポート </translation>
    </message>
    <message>
        <source> where its echo belongs</source>
        <translation> で、エコーの位置に要求以外のバイトが返ってきました</translation>
    </message>
    <message>
        <source>.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to </source>
        <translation>。
ノイズ、回線速度の誤り、または回線上の 2 台目のデバイスです: GND 線を確認し、次のポートにほかに何も接続されていないことを確認してください: </translation>
    </message>
    <message>
        <source>A whole answer came back on </source>
        <translation>ポート </translation>
    </message>
    <message>
        <source>, but it does not start with the echo of the request</source>
        <translation> で完全な応答が返ってきましたが、要求のエコーで始まっていません</translation>
    </message>
    <message>
        <source> with a wrong checksum</source>
        <translation> で完全な応答が返ってきましたが、チェックサムが誤っています</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>受理</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>ポートが閉じたか、デバイスが取り外されました</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>何も返ってきませんでした</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>途中で切れたか、長すぎる応答</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>遅い応答: タイムアウト時点でまだ受信中</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>エコーの位置に要求以外のバイトが返ってきました</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>何も返ってきませんでした (エコーすらありません): 配線とポートを確認してください</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>エコーだけが返ってきました: サーボの電源とコネクターを確認してください</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>チェックサムの誤り: 回線上のノイズか、回線上の 2 台目のデバイスです</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>範囲外の値</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>デバイスが拒否しました</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>応答を送る前に回線が失われました</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>予期しない応答</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>ポートが閉じたか、デバイスが取り外されました</translation>
    </message>
    <message>
        <source> after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>。書き込みフレームは送信済みでした: サーボの設定は読み出すまで不明です</translation>
    </message>
    <message>
        <source>no answer within </source>
        <translation>時間内に応答がありません (</translation>
    </message>
    <message>
        <source> ms: </source>
        <translation> ms): </translation>
    </message>
    <message>
        <source>a slow answer: </source>
        <translation>遅い応答: </translation>
    </message>
    <message>
        <source> bytes by the time-out of </source>
        <translation> バイトの時点でタイムアウト </translation>
    </message>
    <message>
        <source> ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <translation> ms に達し、さらに受信中でした (デバイスの応答が遅いです: 電源を確認してください。--timeout を長くすると待機します)</translation>
    </message>
    <message>
        <source>the device answered wrongly: </source>
        <translation>デバイスの応答が不正です: </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>設定を保存できません: XDG_CONFIG_HOME も HOME も保存先のフォルダーを示していません。</translation>
    </message>
    <message>
        <source>, line </source>
        <translation>、行 </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <translation>&quot;%1&quot;%2: %3。
何も読み込んでいません: 設定は元のままです。</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>テキストファイル|*.txt|すべてのファイルを表示|*.*</translation>
    </message>
    <message>
        <source>the end points </source>
        <translation>エンドの値 </translation>
    </message>
    <message>
        <source> are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <translation> は「リミット」のどの段の値でもありません (1700 + 10 x 段 と 1300 - 10 x 段)</translation>
    </message>
    <message>
        <source> is missing</source>
        <translation> がありません</translation>
    </message>
    <message>
        <source> is not a number: &quot;</source>
        <translation> は数値ではありません: &quot;</translation>
    </message>
    <message>
        <source> is outside </source>
        <translation> が範囲外です: </translation>
    </message>
    <message>
        <source> to </source>
        <translation> ～ </translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>ファイルを作成できません</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); </source>
        <translation>通常のファイルではありません (フォルダー、デバイス、パイプには設定を保存できません)。</translation>
    </message>
    <message>
        <source>save under another name.</source>
        <translation>別の名前で保存してください。</translation>
    </message>
    <message>
        <source>; it may now hold parts of both the old and the new settings.</source>
        <translation>。古い設定と新しい設定の一部が混在している可能性があります。</translation>
    </message>
    <message>
        <source>choose a text file.</source>
        <translation>テキストファイルを選んでください。</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than </source>
        <translation>サイズが大きすぎるため、設定を保持できません: </translation>
    </message>
    <message>
        <source> KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <translation> KiB を超えています (設定は数十バイトです)。このプログラムで保存したファイルを選んでください。</translation>
    </message>
    <message>
        <source> is also an input of this command; give another file name.</source>
        <translation> はこのコマンドの入力でもあります。別のファイル名を指定してください。</translation>
    </message>
    <message>
        <source> is also </source>
        <translation> は、このコマンドの </translation>
    </message>
    <message>
        <source> of this command; give each output a file of its own.</source>
        <translation> でもあります。出力ごとに別々のファイルを指定してください。</translation>
    </message>
    <message>
        <source> is a folder; give a file name.</source>
        <translation> はフォルダーです。ファイル名を指定してください。</translation>
    </message>
    <message>
        <source> is a device, a pipe or a socket, not a file; give a file name.</source>
        <translation> はファイルではなく、デバイス、パイプまたはソケットです。ファイル名を指定してください。</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>ファイル名が空です。ファイル名を指定してください。</translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>書き込めません: </translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: フォルダー </translation>
    </message>
    <message>
        <source> does not exist.</source>
        <translation> が存在しません。</translation>
    </message>
    <message>
        <source> is not a folder; give a file in a folder.</source>
        <translation> はフォルダーではありません。フォルダー内のファイルを指定してください。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>cannot make </source>
        <translation>作成できません: </translation>
    </message>
    <message>
        <source>cannot read </source>
        <translation>読み込めません: </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>パルスストレッチ</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>特性の維持を設定します</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  1(低)～3(高)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>動作速度を設定します</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>サーボの初動反応を設定します</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  1(低)～10(高)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>不感帯幅</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>ニュートラルの不感帯を設定します</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  1(最小)～5(最大)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>ダンピング</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>停止時のブレーキ特性を設定します</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>保護タイマー</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>フェイルセーフ動作を開始するまでの<byte value="xd"/>
 時間を設定します</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    1(最小)～10(最大)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>リミット</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>動作角度の制限を設定します</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  1(最小)～50(最大)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【読出】<byte value="xd"/>
 ターゲットからデータを読み出します</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【書込】<byte value="xd"/>
 ターゲットにデータを書き込みます</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【消去】<byte value="xd"/>
 工場出荷時の設定に戻します</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【開く】<byte value="xd"/>
 セットアップを読み込みます</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【保存】<byte value="xd"/>
 セットアップを保存します</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【終了】<byte value="xd"/>
 プログラムを終了します</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【通信ポート】<byte value="xd"/>
 ポート番号を設定します</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【ターゲット】<byte value="xd"/>
 ターゲットを設定します</translation>
    </message>
    <message>
        <source>How much the servo keeps up its characteristic: at a higher level the diagram&apos;s curve holds its top for longer. Higher is more. Range 1 to 3, factory value 1.</source>
        <translation>サーボが特性をどれだけ維持するか: レベルが高いほど、図の曲線が頂点を長く保ちます。値が大きいほど長く維持します。範囲 1～3、工場出荷時の値 1。</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>サーボの動作の速さ。値が大きいほど速くなります。範囲 1～3、工場出荷時の値 1。</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>動き始めるときのサーボの初動反応の強さ。値が大きいほど強くなります。範囲 1～10、工場出荷時の値 5。</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>ニュートラルの不感帯の幅: 中央の周りで、サーボが反応しない帯です。値が大きいほど広くなります。範囲 1～5、工場出荷時の値 1。</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>停止時のサーボのブレーキのかけ方: 1 では停止位置を少し行き過ぎてから戻り、2 では行き過ぎずに停止します。値が大きいほどブレーキが強くなります。範囲 1～2、工場出荷時の値 1。</translation>
    </message>
    <message>
        <source>How long the servo waits before it starts its fail-safe operation. Higher is longer. Range 1 to 10, factory value 5.</source>
        <translation>サーボがフェイルセーフ動作を開始するまでの待ち時間。値が大きいほど長くなります。範囲 1～10、工場出荷時の値 5。</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>サーボが中央から左右それぞれにどこまで回れるか: 動作角度の制限で、両方のエンド (「上側エンド」と「下側エンド」) を決めます。値が大きいほど広くなります。範囲 0～50、工場出荷時の値 30。</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>動作角度の上側の端で、「リミット」で決まります: 1700 に「リミット」の 1 段ごとに 10 を加えた値で、中央 1500 から上へ、「下側エンド」が下にあるのと同じだけ離れます。値が大きいほど広くなります。範囲 1700～2200、工場出荷時の値 2000。</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>動作角度の下側の端で、「リミット」で決まります: 1300 から「リミット」の 1 段ごとに 10 を引いた値で、中央 1500 から下へ、「上側エンド」が上にあるのと同じだけ離れます。値が小さいほど広くなります。範囲 800～1300、工場出荷時の値 1000。</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source> was found, but the program could not start a thread for it: %1. Close other programs and choose the port again.</source>
        <translation> は見つかりましたが、プログラムがそのスレッドを開始できませんでした: %1。ほかのプログラムを閉じて、ポートを選び直してください。</translation>
    </message>
    <message>
        <source> was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %1.</source>
        <translation> は見つかりましたが、そのドライバーが回線設定 (1200 bit/s、データ 8 ビット、パリティなし、ストップ 1 ビット) を拒否しました: %1。</translation>
    </message>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 完了</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 は存在しません</translation>
    </message>
    <message>
        <source>: checking…</source>
        <translation>: 確認中…</translation>
    </message>
    <message>
        <source>A USB serial adapter (</source>
        <translation>USB シリアルアダプター (</translation>
    </message>
    <message>
        <source>) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <translation>) は接続されていますが、シリアルデバイスがありません: 点字ディスプレイのドライバー brltty が使用している可能性があります。
点字ディスプレイを使わない場合は削除し、アダプターを差し直してください: sudo apt remove brltty</translation>
    </message>
    <message>
        <source> does not exist</source>
        <translation> は存在しません</translation>
    </message>
    <message>
        <source> (it is a link to </source>
        <translation> (リンク先 </translation>
    </message>
    <message>
        <source>, which is not there)</source>
        <translation> は存在しません)</translation>
    </message>
    <message>
        <source>.
Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>。
アダプターは接続されていますか? 接続したアダプターには固有の COM 番号が付きます: ポート一覧を開き、ヒントにそのアダプター名が出る番号を選んでください (`dravin-cli ports` でも一覧表示できます)。</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>権限なし</translation>
    </message>
    <message>
        <source>You may not use </source>
        <translation>使用権限がありません: </translation>
    </message>
    <message>
        <source> (it belongs to the group </source>
        <translation> (グループ </translation>
    </message>
    <message>
        <source>).
Join that group: sudo usermod -aG </source>
        <translation> の所有)。
そのグループに参加してください: sudo usermod -aG </translation>
    </message>
    <message>
        <source> $USER, then log out and in again.</source>
        <translation> $USER の後、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>: no group you could join may use it (group </source>
        <translation>: 参加できるグループでは使用できません (グループ </translation>
    </message>
    <message>
        <source>, mode </source>
        <translation>、モード </translation>
    </message>
    <message>
        <source>).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;</source>
        <translation>)。
udev ルールでグループ dialout に与えてください。例: KERNEL==&quot;</translation>
    </message>
    <message>
        <source>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <translation>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; を /etc/udev/rules.d/50-serial.rules に記述し、そのグループに参加してください: sudo usermod -aG dialout $USER の後、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source> is in use by </source>
        <translation> を使用中のプログラム: </translation>
    </message>
    <message>
        <source>another program</source>
        <translation>別のプログラム</translation>
    </message>
    <message>
        <source>.
End that program, or choose another port.</source>
        <translation>。
そのプログラムを終了するか、別のポートを選んでください。</translation>
    </message>
    <message>
        <source> names the built-in serial port </source>
        <translation> は内蔵シリアルポート </translation>
    </message>
    <message>
        <source>, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <translation> を示していますが、そのポートは搭載されていません (カーネルがその先に UART を検出しませんでした)。
代わりに USB アダプターのポートを選んでください: `dravin-cli ports` で接続中のシリアルデバイスを一覧表示できます。</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>シリアルデバイスではない</translation>
    </message>
    <message>
        <source> is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <translation> はシリアルデバイスではありません。アダプターのデバイス (例: /dev/serial/by-id/ のパス) を選んでください。</translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> を開けません: </translation>
    </message>
    <message>
        <source>. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <translation>。ドライバーが回線設定 (1200 bit/s、8N1) を拒否した可能性があります。</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>不正なアドレス</translation>
    </message>
    <message>
        <source>. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>。リモートポートは rfc2217://HOST:PORT または socket://HOST:PORT です。</translation>
    </message>
    <message>
        <source> port </source>
        <translation> ポート </translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>ホストが見つからない</translation>
    </message>
    <message>
        <source>No name server knows </source>
        <translation>ネームサーバーが次を知りません: </translation>
    </message>
    <message>
        <source>. Check the name, or give the machine&apos;s IP address.</source>
        <translation>。名前を確認するか、マシンの IP アドレスを指定してください。</translation>
    </message>
    <message>
        <source>name server silent</source>
        <translation>ネームサーバー無応答</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of </source>
        <translation>ネームサーバーが次の名前解決に応答しませんでした: </translation>
    </message>
    <message>
        <source>. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>。ネットワーク接続とネームサーバーを確認するか、マシンの IP アドレスを指定してください。</translation>
    </message>
    <message>
        <source>name server failed</source>
        <translation>ネームサーバー失敗</translation>
    </message>
    <message>
        <source>The name server failed to look up </source>
        <translation>ネームサーバーが次の名前解決に失敗しました: </translation>
    </message>
    <message>
        <source>. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>。ネームサーバーを確認するか、マシンの IP アドレスを指定してください。</translation>
    </message>
    <message>
        <source>no such interface</source>
        <translation>インターフェースなし</translation>
    </message>
    <message>
        <source>This machine has no network interface </source>
        <translation>このマシンにはネットワークインターフェース </translation>
    </message>
    <message>
        <source> for </source>
        <translation> がありません (対象: </translation>
    </message>
    <message>
        <source>. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>)。`ip -6 address` でインターフェースとそのリンクローカルアドレスを一覧表示できます。</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>接続拒否</translation>
    </message>
    <message>
        <source> refused the connection on port </source>
        <translation> がポート </translation>
    </message>
    <message>
        <source>: no port server listens there. Check that ser2net runs on </source>
        <translation> への接続を拒否しました: そこで待ち受けるポートサーバーがありません。次のマシンで ser2net が動作していることを確認してください: </translation>
    </message>
    <message>
        <source> and that its configuration has this port.</source>
        <translation>。またその設定にこのポートがあることを確認してください。</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>経路なし</translation>
    </message>
    <message>
        <source>The network has no way to </source>
        <translation>ネットワークに次への経路がありません: </translation>
    </message>
    <message>
        <source>. Check that the machine is on and connected, and its address.</source>
        <translation>。マシンの電源と接続、およびアドレスを確認してください。</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source> did not answer the connection to port </source>
        <translation> は接続に応答しませんでした (ポート </translation>
    </message>
    <message>
        <source>. The machine is off, or a firewall drops the connection.</source>
        <translation>)。マシンの電源が切れているか、ファイアウォールが接続を破棄しています。</translation>
    </message>
    <message>
        <source>silent server</source>
        <translation>無応答のサーバー</translation>
    </message>
    <message>
        <source>The server on </source>
        <translation>サーバー </translation>
    </message>
    <message>
        <source> took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation> は接続を受け付けましたが何も送ってきません。ポートサーバー (ser2net) であること、ほかのクライアントがポートを使っていないことを確認してください。</translation>
    </message>
    <message>
        <source>not telnet</source>
        <translation>telnet ではない</translation>
    </message>
    <message>
        <source> sends plain bytes, not telnet: it is a raw port. Use </source>
        <translation> は telnet ではなく生のバイトを送ります: raw ポートです。次を使うか: </translation>
    </message>
    <message>
        <source>, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>、ser2net の設定でポートを telnet(rfc2217) にしてください。</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <translation>RFC 2217 なし</translation>
    </message>
    <message>
        <source> speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation> は telnet を話しますが、このプログラムに回線設定を許可しません (COM-PORT-OPTION)。ser2net の設定でポートを telnet(rfc2217) にしてください。</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>接続終了</translation>
    </message>
    <message>
        <source> closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation> は直ちに接続を閉じました (一度に 1 クライアントしか扱わないか、まだデバイスを解放中です): 少し待ってから再試行してください。</translation>
    </message>
    <message>
        <source>flooding server</source>
        <translation>過剰送信サーバー</translation>
    </message>
    <message>
        <source> sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation> は telnet コマンドを際限なく送り、応答を読みません: このプログラムで使えるポートサーバーではありません。そこで何が待ち受けているか確認してください。</translation>
    </message>
    <message>
        <source> closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation> は接続を閉じました。別のクライアントがポートを使用している可能性があります: ser2net は一度に 1 クライアントのみ扱います。</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <translation>回線設定拒否</translation>
    </message>
    <message>
        <source>. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>。ポートサーバーのデバイスが 1200 bit/s、8N1 で動作できることを確認してください。</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>ここで使用中</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>COM%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>この環境の /proc は他のユーザーのプロセスを隠しています (hidepid)。そのため、他のユーザーのプログラムが %1 を見えないまま占有し、応答を横取りしている可能性があります。</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>このユーザーには開いているファイルを調べられないプロセス (他のユーザーのものなど) が動いています。そのどれかが %1 を占有し、応答を横取りしている可能性があります。</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>シリアルポートを占有することで知られるプログラム %1 が動いていますが、このユーザーにはどのポートを占有しているか見えません。%2 を占有し、応答を横取りしている可能性があります。</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>シリアルポートを占有することで知られるプログラム %1 が動いていますが、このユーザーにはどのポートを占有しているか見えません。そのどれかが %2 を占有し、応答を横取りしている可能性があります。</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>この環境で不要であれば停止してください: sudo systemctl stop %1</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>この環境で不要であれば停止してください: sudo systemctl stop %1</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>ポートを占有しているプログラムを知るには、すべてのプロセスを見られるユーザーで調べてください: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>低遅延に非対応</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>開くときに低遅延を要求</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>レイテンシタイマー %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>低遅延オン</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>低遅延オフ</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>読み出し完了</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>通信に失敗しました</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>ケーブルの接続またはサーボの電源を確認してください</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>ケーブルの接続または汎用コントローラの電源を確認してください</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>パルスストレッチ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>不感帯幅</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>ダンピング</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>保護タイマー</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>リミット</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>上側エンド</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>下側エンド</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the X display </source>
        <translation>X ディスプレイ </translation>
    </message>
    <message>
        <source>the Wayland display </source>
        <translation>Wayland ディスプレイ </translation>
    </message>
    <message>
        <source> (WAYLAND_DISPLAY, the socket </source>
        <translation> (WAYLAND_DISPLAY、ソケット </translation>
    </message>
    <message>
        <source>the platform </source>
        <translation>プラットフォーム </translation>
    </message>
    <message>
        <source>no display</source>
        <translation>ディスプレイなし</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s: %s に接続できません。
デスクトップセッションで起動するか、DISPLAY を実行中の X サーバーに、または WAYLAND_DISPLAY を実行中の Wayland コンポジターに向けるか、仮想 X サーバー上で実行してください: xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>, one step down</source>
        <translation>、1 段階下げる</translation>
    </message>
    <message>
        <source>, one step up</source>
        <translation>、1 段階上げる</translation>
    </message>
    <message>
        <source> diagram</source>
        <translation> の図</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>図</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>汎用コントローラを<byte value="xd"/>
準備してください</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Communication failed

</source>
        <translation>通信に失敗しました

</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>汎用コントローラでは<byte value="xd"/>
消去できません</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>「読出」はサーボ (または「ターゲット」で選んだ汎用コントローラ) から設定を読み出し、「書込」はウィンドウの設定をそこへ書き込み、「消去」はサーボを工場出荷時の設定に戻します。
「ポート番号」でポートを選びます。各項目のヒントにその先のデバイスが表示されます。

キー: Tab でコントロール間を移動、Space でボタンを押す、Ctrl+O でセットアップファイルを開く、Ctrl+S で保存、F1 でこのボックスを表示。

サーボと USB シリアルアダプターの配線と、回線が無音のときに分かること: %2。サーボの接続ポートは dravin-cli scan で全ポートを同時にプローブして探せます。

設定と選んだポートは %1 に保存されます。</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>ファイルなし (XDG_CONFIG_HOME も HOME も設定されていません)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>サーボ設定 V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>通信ポート</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>書込</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読出</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>サーボ</translation>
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
        <translation>使い方: dravin [--trace FILE] [--demo]
サーボ設定ツールのウィンドウです。--trace FILE を指定すると、各通信でシリアル回線上を
流れる内容を FILE (通常ファイルまたは新しいファイル。- は標準エラー出力) に書き出します:
開始からのミリ秒、方向、16 進のバイト列、エコーとデバイスの応答の区別。dravin-cli は
コマンドラインで同じことをします。終了ステータス: ディスプレイに接続できないとき 1、
トレースを開けないとき 2、書き込めなかったとき 5。
  --demo          COM1 上の模擬サーボを相手に、この実行に限り専用の設定で動作する
                  (ユーザーの設定とポートの割り当てはそのまま)
  --help, -h      このテキスト
  --version, -v   バージョン
</translation>
    </message>
    <message>
        <source>dravin: unknown option %s
%s</source>
        <translation>dravin: 不明なオプション %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace にはファイル名が必要です
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace が 2 回指定されています
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: トレース %s を書き込めませんでした: %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: ディスプレイが見つかりません (DISPLAY が設定されていません)。xvfb-run の下で実行してください。例: xvfb-run -a %s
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
        <translation>dravin: デモ: COM1 上の模擬サーボ (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>模擬サーボ (dravin-servo-sim) がプログラムと同じ場所にインストールされていません</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>デモ用のフォルダーがありません: %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 から 1 行も出力がありませんでした</translation>
    </message>
</context>
</TS>
