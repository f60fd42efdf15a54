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
        <translation>dravin-cli: batch: ログ &quot;%s&quot; に書き込めませんでした (%s)。次のサーボに進む前に停止しました。最後のサーボの行はログにありません。手作業で記録するか、そのサーボに対して verify を実行してください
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
        <translation>dravin-cli: --log: &quot;%s&quot; の列は dravin-cli のバッチログの列と異なります。ファイルはそのままにしました。新しいファイルの名前か、このバージョンが書き込んだログの名前を指定してください
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; は別のバージョンの dravin-cli のログで、列が異なります (%s)。1 つのファイルに 2 つの形式が混ざらないよう、ファイルはそのままにしました。新しい名前で新しいログを始めてください (例: --log %s)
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
        <translation>ポート: ウィンドウと同じ名前の COM1～COM8、/dev/serial/by-id/usb-... などのデバイスパス、または別のマシンのポート rfc2217://HOST:PORT か socket://HOST:PORT (既定: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (既定)、または汎用コントローラを経由する場合は controller</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>設定を FILE に書き出す (ファイル全体を置き換える。既定: 標準出力)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>設定を 8 行ではなく 1 つの JSON オブジェクトで出力する (scan: ポートごとに 1 オブジェクトを 1 行で)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>書き込み後に設定を読み戻さない</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>N 個のサーボを処理したら停止する (既定: Ctrl-C まで)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>サーボごとに 1 行をこの CSV 生産ログに追記する (-: 標準出力)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>サーボが取り外されたとみなすまでの回線の無音時間 (既定 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>ログの各行にステーション名を記録する</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>ログの各行に作業者名を記録する</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>ログの各行にロット名を記録する</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>COMn を、続けて指定するデバイス PATH (またはリモートポートのアドレス) に割り当てる</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>COMn の割り当てを解除する</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>回線上を流れるすべてのデータを時刻付きで FILE に書き出す。エコーと応答は区別する (-: 標準エラー出力)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>応答を最大 MS ミリ秒待つ (既定 3000、scan は 237。最小値は read、verify、scan で 142、program、erase、batch で 150)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>成功時には何も出力しない</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>このヘルプを表示する</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>バージョンを表示する</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>COM1～COM8 と接続中のシリアルデバイスを一覧表示し、ポートを割り当てまたは解除する</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>サーボの接続ポートを探す: 全ポートを同時にプローブし、返ってきた内容を表示する</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>設定を読み出し、セットアップファイル (または JSON) として書き出す</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>FILE の設定 (セットアップファイルまたは JSON。- は標準入力) を書き込み、読み戻す</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>サーボを消去して工場出荷時の設定に戻し、読み戻す</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>サーボの設定を FILE と比較する</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>生産ループ: サーボごとに待機、書き込み、検証、ログ記録を行い、取り外されるまで待つ</translation>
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
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind と --unbind は一度に 1 つずつ指定してください</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind には COMn の後にデバイスパスが必要です</translation>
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
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count はサーボの個数で、1～1000000 を指定します</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle はミリ秒数で、100～600000 を指定します</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: ログは各サーボを UTF-8 テキストの 1 行に記録します。改行、タブ、その他の制御文字を含めずに指定してください</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station、--operator、--lot はログに書き込まれます: --log を指定してください</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout はミリ秒数で、%1～600000 を指定します (%2 の応答は回線上で %3 ms かかり、サーボが応答するにはさらに少し時間が必要です)</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: 汎用コントローラに渡しました。読み戻せないため、設定は検証されていません</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: サーボの設定はファイルと一致しています</translation>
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
        <translation>dravin-cli: ports: ポートの割り当てを置くフォルダーがありません: このユーザーはプログラムのフォルダーに書き込めず、XDG_CONFIG_HOME も HOME も設定されていません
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
        <translation>dravin-cli: ports: %s はリンクではないため、そのままにしました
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
        <source>dravin-cli: %s cannot be opened (%s)
%s
</source>
        <translation>dravin-cli: %s を開けません (%s)
%s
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
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: 壊れた応答が返り続けています (%s)。サーボのコネクターと電源を確認するか、サーボを取り外してください。完全な応答を引き続き待っています
</translation>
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
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>プローブできるポートがありません。どのポートも使用中か、見つからないか、拒否されたか、シリアル回線ではありません。</translation>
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
        <translation>%s: このサーボが以前持っていた設定、または書き込まれた設定を持つサーボが応答しています。このサーボの設定を読み戻せなかったため、同じサーボとみなして書き込みません。別のサーボであれば、いったん取り外して付け直してください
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
        <translation>%s: 回線上のサーボは書き込んだばかりの設定を持ち、2 秒以内に戻ってきました。直前のサーボを付け直したものとみなし、再度は書き込みません。取り外してください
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
    <message>
        <source>pass (%1)</source>
        <translation>合格 (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>不合格: %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>中断: %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>サーボ %1 / %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>サーボ %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>%1 を待機中 (Ctrl-C で終了)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>%1 に書き込み中</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>%1 を回線から外してください</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>%1 個中 %n 個を処理して停止しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>%n 個を処理して停止しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>合格 %1 個、不合格 %2 個、中断 %3 個</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>合格 %1 個、不合格 %2 個</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>不明なコマンドです: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 は %2 のオプションではありません</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 には空でない値が必要です</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 の引数が多すぎます</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 にはセットアップファイル (標準入力なら -) が必要です</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 には --port (COM1～COM8、デバイスパス、rfc2217://HOST:PORT または socket://HOST:PORT) か DRAVIN_PORT の指定が必要です</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target は servo か controller です (&apos;%1&apos; は指定できません)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: 設定の読み戻し中に SIG%2 で停止しました。書き込みは済みましたが、検証されていません</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1: 書き込みましたが、読み戻しに失敗しました: %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1: 消去後、%2 個の値のうち %n 個が異なります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1: 書き込み後、%2 個の値のうち %n 個が異なります</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: 完了し、検証しました</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: サーボの消去中に SIG%2 で停止しました。設定は不明です。使用前に verify で確認してください</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1: サーボへの書き込み中に SIG%2 で停止しました。設定は不明です。使用前に verify で確認してください</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: サーボが受理しました (未検証)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: 設定の読み出し中に SIG%2 で停止しました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: 汎用コントローラを待っている間に SIG%2 で停止しました。何も渡していません</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: 設定の読み出し中に SIG%2 で停止しました</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (自動割り当て)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (この内蔵ポートの先に UART がありません)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>%1 を同時にプローブしています。各ポートに読み出し要求を 1 つずつ送り、応答を %2 ms 待ちます。</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>%1 をプローブしています。読み出し要求を送り、応答を %2 ms 待ちます。</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>%1 で汎用コントローラのフレームを同時に待ち受けています (%2 ms)。</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>%1 で汎用コントローラのフレームを待ち受けています (%2 ms)。</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: ポートのプローブ中に SIG%2 で停止しました</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: ポートを開いている間に SIG%2 で停止しました。何も送信していません</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P は COM1～COM8 (ウィンドウでのポート名)、デバイスパス、または別のマシンのシリアルポートです。別のマシンのポートは rfc2217://HOST:PORT (このプログラムが回線を設定します) か socket://HOST:PORT (回線はサーバーが設定したとおりに動作します) で指定し、HOST はホスト名、IPv4 アドレス、または角括弧で囲んだ IPv6 アドレスです。FILE はウィンドウの「保存」が書き出すセットアップファイル (設定ファイルも使えます。9 行目は無視します) か、read が書き出す JSON 形式 (--json) です。- は標準入力または標準出力を表します。出力、ログ、トレースは、通常のファイルか既存のフォルダー内の新しいファイルでなければならず、コマンドの入力と同じファイルは使えず、それぞれ別のファイルにする必要があります。リンクはリンク先をたどります。

終了ステータス: 0 完了。1 デバイスの応答が不正、または verify で差異を検出。2 使い方の誤りまたは不正なファイル。3 ポートを開けない。4 時間内に応答がない。5 ログ、トレース、出力のいずれかを書き込めなかった。128+N シグナル N で停止 (130 は Ctrl-C、143 は SIGTERM)。scan の場合: 0 いずれかのポートでデバイスが応答した。3 プローブできるポートがない (どのポートも使用中か、見つからないか、拒否されたか、シリアル回線ではない)。4 どのポートも応答しなかった。</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>値</translation>
    </message>
    <message>
        <source>range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>工場出荷時</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>ファイルの行</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>サーボ設定の値: ウィンドウで編集する 7 つの値と、Limit が表す 2 つのエンドです。セットアップファイルは「ファイルの行」の順に 1 行に 1 つずつ値を持ちます。JSON と CSV ではここに示す名前を使います。</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>ポートはすでに開かれています</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>ポートを開けませんでした</translation>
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
        <translation>データビット数の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>パリティの設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>ストップビット数の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>フロー制御の設定に失敗しました</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>タイムアウト時間の設定に失敗しました</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Xon 文字の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Xoff 文字の設定でエラーが発生しました</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>ポートのバッファを準備できませんでした</translation>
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
    <message>
        <source>servo;serial;setting;</source>
        <translation>サーボ;シリアル;設定;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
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
        <translation>途中で切れた、または長すぎる応答</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>遅い応答 (タイムアウト時点でまだ受信中)</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>エコーの位置に要求とは異なるバイトが返ってきた</translation>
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
        <translation>チェックサムの誤り: 回線上のノイズか、回線につながった別のデバイスが原因です</translation>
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
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>%2 に接続したサーボが %1 ms 以内に応答しませんでした。
ケーブルとサーボの電源を確認し、サーボの接続先が %3 で正しいか確認してください。</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>%2 に接続した汎用コントローラが %1 ms 以内に応答しませんでした。
ケーブルと汎用コントローラの電源を確認し、汎用コントローラの接続先が %3 で正しいか確認してください。</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>%1 では %2 ms 以内に何も返ってきませんでした。要求のエコーすらありません。
アダプターの TX と RX がサーボの信号線上でつながっていないか、%3 がアダプターのポートではないか、アダプターが動作していません。配線ページ (%4) を参照してください。サーボの接続ポートは dravin-cli scan で探せます。</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>%1 では要求のエコーだけが返ってきました。アダプターと回線は動作していますが、サーボが %2 ms 以内に応答しませんでした。
サーボの電源と、コネクターがしっかり差し込まれているかを確認してください。サーボが応答するポートは dravin-cli scan で探せます。</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 では、エコーの位置に要求とは異なるバイトが返ってきただけで、それ以外は何もありませんでした。
ノイズ、回線速度の誤り、または回線につながった別のデバイスが原因です。GND 線を確認し、%2 にほかに何も接続されていないことを確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>%1 では、エコーの位置に要求とは異なるバイトが返ってきました (%n バイト、応答なし)。
ノイズ、回線速度の誤り、または回線につながった別のデバイスが原因です。GND 線を確認し、%2 にほかに何も接続されていないことを確認してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>%1 からの応答が途中で切れたか、長すぎました (%n バイト)。
回線上のノイズか、回線につながった別のデバイスが原因です。ケーブルを確認し、%2 にほかに何も接続されていないことを確認してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 で完全な応答が返ってきましたが、要求のエコーで始まっていません。
回線上のノイズか、回線につながった別のデバイスが原因です。ケーブルを確認し、%2 にほかに何も接続されていないことを確認してください。</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 で完全な応答が返ってきましたが、チェックサムが誤っています。
回線上のノイズか、回線につながった別のデバイスが原因です。ケーブルを確認し、%2 にほかに何も接続されていないことを確認してください。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 からの応答に範囲外の値があります。
サーボの設定が破損している可能性があります。「書込」でお手元の設定をサーボに書き込んでください。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>%1 からの応答に範囲外の値があります。
汎用コントローラの設定が破損している可能性があります。「書込」でお手元の設定を汎用コントローラに書き込んでください。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>%1 からの応答に範囲外の値があります: %2 が %3 ですが、範囲は %4～%5 です。
サーボの設定が破損している可能性があります。「書込」でお手元の設定をサーボに書き込んでください。</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>%1 からの応答に範囲外の値があります: %2 が %3 ですが、範囲は %4～%5 です。
汎用コントローラの設定が破損している可能性があります。「書込」でお手元の設定を汎用コントローラに書き込んでください。</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 に接続した汎用コントローラが、設定ではなく消去フレームを送ってきました。</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>%1 に接続した汎用コントローラが、設定以外のものを要求しました。</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>汎用コントローラの動作設定を確認してから、「再試行」を押してください。</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>汎用コントローラの動作設定を確認してから、コマンドを再実行してください。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 に接続したサーボが「読出」を受理しませんでした。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>%1 に接続したサーボが「書込」を受理しませんでした。</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>%1 に接続したサーボが「消去」を受理しませんでした。</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>「再試行」を押してください。再度拒否される場合は、サーボの電源を確認してください。</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>コマンドを再実行してください。再度拒否される場合は、サーボの電源を確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>%1 に接続したサーボの応答は、%2 ms のタイムアウト時点でまだ受信中でした (その時点で %n バイト)。サーボの応答が遅くなっています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>%1 に接続した汎用コントローラの応答は、%2 ms のタイムアウト時点でまだ受信中でした (その時点で %n バイト)。汎用コントローラの応答が遅くなっています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>電源を確認してから、「再試行」を押してください。</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>電源を確認してください。--timeout を長くすれば応答を待てます。</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>「書込」のフレームは送信済みでした。サーボの設定は、読み出すまで分かりません。</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>「消去」のフレームは送信済みでした。サーボの設定は、読み出すまで分かりません。</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>デバイスが戻ったら、「再試行」を押すとポートを開き直します。</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>デバイスが戻ったら、コマンドを再実行してください。</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1: 応答を送る前に回線が失われました。汎用コントローラは設定の受理通知を受け取っていません。</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1: 応答を送る前に回線が失われました。汎用コントローラは設定を受け取っていません。</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 が閉じたか、デバイスが取り外されました。</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>書き込みフレームの送信後に、ポートが閉じたか、デバイスが取り外されました。サーボの設定は、読み出すまで分かりません</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>%1 ms 以内に応答がありません: %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>遅い応答: %1 ms のタイムアウト時点で %n バイトを受信し、さらに受信中でした (デバイスの応答が遅くなっています。電源を確認してください。--timeout を長くすれば待てます)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>デバイスの応答が不正です: %1 (%2、%n バイト)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 はすでに存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>設定を保存できません: XDG_CONFIG_HOME も HOME も保存先のフォルダーを示していません。</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>テキストファイル|*.txt|すべてのファイル|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>ファイル名が空です。ファイル名を指定してください。</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>上側エンド %1 と下側エンド %2 が「リミット」のどの段にも一致しません (1700 + 10 x 段 と 1300 - 10 x 段)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 が数値ではありません: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 の値 %2 が範囲 %3～%4 の外です</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>ファイル &quot;%1&quot; を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>ファイル &quot;%1&quot; を読み込めません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>ファイル &quot;%1&quot; を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>ファイル &quot;%1&quot; に書き込めません。%2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>通常のファイルではありません (フォルダー、デバイス、パイプには設定を保存できません)。別の名前で保存してください。</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>通常のファイルではありません (フォルダー、デバイス、パイプには設定を保存できません)。テキストファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1。ファイルには古い設定と新しい設定の一部が混在している可能性があります。</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>ファイルが大きすぎるため、設定を保存したファイルではありません: %1 KiB を超えていますが、設定は数十バイトしかありません。このプログラムで保存したファイルを選んでください。</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>%1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 はこのコマンドの入力でもあります。別のファイル名を指定してください。</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 はこのコマンドのログでもあります。出力ごとに別々のファイルを指定してください。</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 はこのコマンドの出力でもあります。出力ごとに別々のファイルを指定してください。</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 はフォルダーです。ファイル名を指定してください。</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 はファイルではなく、デバイス、パイプまたはソケットです。ファイル名を指定してください。</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>%1 に書き込めません: フォルダー %2 が存在しません。</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>%1 に書き込めません: %2 はフォルダーではありません。フォルダー内のファイルを指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot; の %2 行目: %3。
何も読み込んでいません。設定は元のままです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot;: %2。
何も読み込んでいません。設定は元のままです。</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1 の %2 行目: %3</translation>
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
  0(最小)～50(最大)</translation>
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
 セットアップファイルを読み込みます</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【保存】<byte value="xd"/>
 セットアップファイルに保存します</translation>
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
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>動き始めたサーボが駆動力を保つ長さ (レベル): レベルが高いほど図の曲線が頂点を長く保ち、サーボは送られた位置に向けてより長く押し続けます。サーボが手前で止まる、または負荷に負けるときは上げ、行き過ぎる、または熱くなるときは下げてください。範囲 1～3 レベル、工場出荷時の値 1。</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>サーボがフェイルセーフ動作を始めるまでの待ち時間 (レベル): レベルが高いほど長く待ちます。拘束されたサーボや信号を失ったサーボが早く自らを保護するようにするには下げ、重い負荷での通常の動作中にフェイルセーフに入ってしまうときは上げてください。範囲 1～10 レベル、工場出荷時の値 5。</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 を開きました</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 は存在しません</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>シリアルデバイスではありません</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>アドレスが不正です</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>ホストが見つかりません</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>ネームサーバーが応答しません</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>ネームサーバーのエラー</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>インターフェースがありません</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>経路がありません</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>サーバーが何も送信しません</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>telnet ではありません</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>RFC 2217 に非対応</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>接続が閉じられました</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>サーバーが送信し続けています</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>回線設定が拒否されました</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>このプログラムで使用中</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>COM%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>この環境の /proc は他のユーザーのプロセスを隠しているため (hidepid)、他のユーザーのプログラムが %1 を見えないまま占有し、応答を横取りしている可能性があります。</translation>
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
        <translation>ポートを開くときに低遅延を要求</translation>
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
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>USB シリアルアダプター (%1) は接続されていますが、シリアルデバイスがありません。点字ディスプレイのドライバー brltty が占有している可能性があります。
点字ディスプレイを使わない場合は brltty を削除し、アダプターを差し直してください: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 は存在しません (リンク先の %2 がありません)。</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>アダプターは接続されていますか? 接続したアダプターには固有の COM 番号が付きます。ポート一覧を開き、ヒントにそのアダプターの名前が表示される番号を選んでください (`dravin-cli ports` でも一覧表示できます)。</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>%1 を使用する権限がありません (グループ %2 に属しています)。
そのグループに参加してください: sudo usermod -aG %2 $USER を実行した後、ログアウトして再度ログインしてください。</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>%1 を使用する権限がありません: 参加できるグループのどれにも使用が許可されていません (グループ %2、モード %3)。
udev ルールでグループ dialout に割り当ててください。例: /etc/udev/rules.d/50-serial.rules に KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; と記述します。その後、そのグループに参加してください: sudo usermod -aG dialout $USER を実行し、ログアウトして再度ログインします。</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 は別のプログラムが使用中です。
そのプログラムを終了するか、別のポートを選んでください。</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 は %2 が使用中です。
そのプログラムを終了するか、別のポートを選んでください。</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 は内蔵シリアルポート %2 を指していますが、そのポートは搭載されていません (カーネルがその先に UART を検出しませんでした)。
代わりに USB アダプターのポートを選んでください。接続中のシリアルデバイスは `dravin-cli ports` で一覧表示できます。</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 はシリアルデバイスではありません。アダプターのデバイス (例: /dev/serial/by-id/ 以下のパス) を選んでください。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 を開けません: %2。ドライバーが回線設定 (1200 bit/s、8N1) を拒否した可能性があります。</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1: %2。リモートポートは rfc2217://HOST:PORT または socket://HOST:PORT の形式で指定します。</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>ネームサーバーで %1 が見つかりません。名前を確認するか、マシンの IP アドレスを指定してください。</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>ネームサーバーが %1 の名前解決に応答しませんでした。ネットワーク接続とネームサーバーを確認するか、マシンの IP アドレスを指定してください。</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>ネームサーバーが %1 の名前解決に失敗しました。ネームサーバーを確認するか、マシンの IP アドレスを指定してください。</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>このマシンには、%1 に使うネットワークインターフェース %2 がありません。インターフェースとそのリンクローカルアドレスは `ip -6 address` で一覧表示できます。</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 がポート %2 への接続を拒否しました。そこで待ち受けているポートサーバーがありません。%1 で ser2net が動作していること、その設定にこのポートがあることを確認してください。</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>ネットワークに %1 への経路がありません。マシンの電源が入っていてネットワークにつながっていること、およびアドレスを確認してください。</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 はポート %2 への接続に応答しませんでした。マシンの電源が切れているか、ファイアウォールが接続を破棄しています。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>%1 のポート %2 のサーバーは接続を受け付けましたが、何も送ってきません。ポートサーバー (ser2net) であること、ほかのクライアントがポートを使用していないことを確認してください。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>%1 のポート %2 のサーバーは telnet ではなく生のバイトを送ってきます (raw ポートです)。%3 を使うか、ser2net の設定でポートを telnet(rfc2217) にしてください。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>%1 のポート %2 のサーバーは telnet で通信しますが、このプログラムによる回線設定を許可していません (COM-PORT-OPTION)。ser2net の設定でポートを telnet(rfc2217) にしてください。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>%1 のポート %2 のサーバーは直ちに接続を閉じました (一度に 1 つのクライアントしか扱わないか、まだデバイスを解放中です)。少し待ってから再試行してください。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>%1 のポート %2 のサーバーは telnet コマンドを際限なく送り、応答を読みません。このプログラムで使えるポートサーバーではありません。そこで何が待ち受けているか確認してください。</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>%1 のポート %2 のサーバーが接続を閉じました。別のクライアントがポートを使用している可能性があります (ser2net は一度に 1 つのクライアントしか扱いません)。</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1: %2。ポートサーバーのデバイスが 1200 bit/s、8N1 で動作できることを確認してください。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 は見つかりましたが、プログラムがそのスレッドを開始できませんでした: %2。ほかのプログラムを閉じてから、ポートを選び直してください。</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 は見つかりましたが、そのドライバーが回線設定 (1200 bit/s、データ 8 ビット、パリティなし、ストップビット 1) を拒否しました: %2。</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1: 確認中…</translation>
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
        <source>no display</source>
        <translation>ディスプレイ (指定なし)</translation>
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
「ポート番号」でポートを選びます。各項目のヒントには、そのポートの先にあるデバイスが表示されます。

キー: Tab でコントロール間を移動、Space でボタンを押す、Ctrl+O でセットアップファイルを開く、Ctrl+S でセットアップファイルを保存、F1 でこのボックスを表示。

サーボと USB シリアルアダプターの配線と、回線が無音のときに考えられる原因: %2。サーボの接続ポートは、dravin-cli scan で全ポートを同時にプローブして探せます。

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
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>X ディスプレイ %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>Wayland ディスプレイ %1 (WAYLAND_DISPLAY、ソケット %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>プラットフォーム %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1、1 段階下げる</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1、1 段階上げる</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1 の図</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>通信に失敗しました

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>図では、緑が低い設定、黄が中間の設定、赤が高い設定を示します。</translation>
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
        <translation>使い方: dravin [--trace FILE] [--demo]
サーボ設定ツールのウィンドウです。--trace FILE を指定すると、通信のたびに
シリアル回線上を流れる内容を FILE (通常のファイルまたは新しいファイル。- は
標準エラー出力) に書き出します。開始からのミリ秒、方向、16 進のバイト列を
記録し、エコーとデバイスの応答は区別します。dravin-cli もコマンドラインで
同じことをします。終了ステータス: ディスプレイに接続できないとき 1、
トレースを開けないとき 2、トレースを書き込めなかったとき 5。
  --demo          COM1 上の模擬サーボを相手に、この実行に限り専用の設定で
                  動作する (ユーザーの設定とポートの割り当てはそのまま)
  --help, -h      このヘルプを表示する
  --version, -v   バージョンを表示する
</translation>
    </message>
</context>
</TS>
