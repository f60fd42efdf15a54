<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: das Protokoll &quot;%s&quot; konnte nicht geschrieben werden (%s); vor dem nächsten Servo angehalten. Die Zeile des letzten Servos fehlt darin: tragen Sie sie von Hand nach, oder führen Sie verify dafür aus
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: der Port wurde geschlossen oder sein Gerät ist verschwunden
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; hat andere Spalten als ein Protokoll von dravin-cli batch; die Datei bleibt unverändert. Geben Sie den Namen einer neuen Datei an oder den eines Protokolls, das diese Version geschrieben hat
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; ist ein Protokoll einer anderen Version von dravin-cli, mit anderen Spalten (%s); die Datei bleibt unverändert, damit keine Datei zwei Formate mischt. Beginnen Sie ein neues Protokoll unter neuem Namen, z. B. --log %s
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
        <translation>dravin-cli: --log: &quot;%s&quot; kann nicht geschrieben werden: %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>der Port: COM1 bis COM8, wie das Fenster sie nennt, ein Gerätepfad wie /dev/serial/by-id/usb-... oder ein Port auf einem anderen Rechner, rfc2217://HOST:PORT oder socket://HOST:PORT (Vorgabe: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (Vorgabe) oder controller, um über das Universal-Steuergerät zu arbeiten</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>die Einstellung in FILE schreiben, die Datei wird ganz ersetzt (Vorgabe: Standardausgabe)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>die Einstellung als ein JSON-Objekt statt der acht Zeilen (scan: ein Objekt je Port, je eine Zeile)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>die Einstellung nach dem Schreiben nicht zurücklesen</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>nach N Servos anhalten (Vorgabe: bis Strg-C)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>je Servo eine Zeile an dieses CSV-Fertigungsprotokoll anhängen (-: Standardausgabe)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>wie lange die Leitung still sein muss, bis ein Servo als abgenommen gilt (Vorgabe 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>die Station in jeder Zeile des Protokolls nennen</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>den Bediener in jeder Zeile des Protokolls nennen</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>das Los in jeder Zeile des Protokolls nennen</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>COMn auf den folgenden Gerätepfad PATH (oder die Adresse des entfernten Ports) verweisen lassen</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>die Verknüpfung von COMn vergessen</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>jedes Datenstück auf der Leitung mit seiner Zeit nach FILE schreiben, Echo und Antwort getrennt (-: Standardfehlerausgabe)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>höchstens MS auf eine Antwort warten (Vorgabe 3000, scan 237; mindestens 142 für read, verify und scan, 150 für program, erase und batch)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>bei Erfolg nichts ausgeben</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>COM1 bis COM8 und die vorhandenen seriellen Geräte auflisten; einen Port verknüpfen oder lösen</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>den Port eines Servos finden: alle Ports gleichzeitig abfragen, melden, was zurückkam</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>die Einstellung lesen und als Einstelldatei (oder JSON) schreiben</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>die Einstellung aus FILE programmieren (Einstelldatei oder JSON, - für Standardeingabe), zurücklesen</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>das Servo löschen (auf die Werkseinstellung zurücksetzen), zurücklesen</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>die Einstellung des Servos mit FILE vergleichen</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>Fertigungsschleife: auf jedes Servo warten, programmieren, prüfen, protokollieren, warten bis abgenommen</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Aufruf: dravin-cli BEFEHL [OPTIONEN]

Befehle:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help BEFEHL: der Aufruf dieses Befehls</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting: die Werte einer Einstellung, ihre Bereiche und Dateizeilen</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Optionen jedes Befehls:
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>Aufruf: dravin-cli %1
%2.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>Optionen jedes Befehls:
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
Siehe &apos;dravin-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind und --unbind nur einzeln angeben</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind braucht den Gerätepfad nach COMn</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port braucht einen nicht leeren Wert</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan schreibt keinen Mitschnitt: schneiden Sie den gefundenen Port mit read --trace mit</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count ist eine Anzahl Servos von 1 bis 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle ist eine Anzahl Millisekunden von 100 bis 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: das Protokoll führt jedes Servo auf einer Zeile UTF-8-Text: geben Sie den Wert ohne Zeilenumbrüche, Tabulatoren oder andere Steuerzeichen an</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station, --operator und --lot werden ins Protokoll geschrieben: geben Sie --log an</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout ist eine Anzahl Millisekunden von %1 bis 600000 (die Antwort auf %2 dauert %3 ms auf der Leitung, und das Servo braucht etwas länger zum Antworten)</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: dem Universal-Steuergerät übergeben; es kann nicht zurückgelesen werden, daher ist die Einstellung nicht geprüft</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: das Servo enthält die Einstellung der Datei</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s: die Ports sind COM1 bis COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: kein Ordner für die Port-Verknüpfungen: in den Ordner des Programms darf dieser Benutzer nicht schreiben, und weder XDG_CONFIG_HOME noch HOME ist gesetzt
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d bleibt %s: diese Verknüpfung hat Vorrang vor %s, und ihr Ordner kann von diesem Benutzer nicht geändert werden; entfernen Sie sie dort als ihr Eigentümer
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s ist keine Verknüpfung und bleibt unverändert
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: %s kann nicht entfernt werden: %s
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
        <translation>dravin-cli: ports: die Verknüpfung %s kann nicht angelegt werden: %s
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
        <translation>dravin-cli: --port %s: die Ports sind COM1 bis COM8, ein Gerätepfad, rfc2217://HOST:PORT oder socket://HOST:PORT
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
        <translation>dravin-cli: %s kann nicht geöffnet werden (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: der Mitschnitt %s konnte nicht geschrieben werden: %s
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
        <translation>dravin-cli: in die Standardausgabe kann nicht geschrieben werden: %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: seine Antworten kommen immer wieder verstümmelt zurück (%s): prüfen Sie Stecker und Stromversorgung des Servos, oder nehmen Sie es ab; es wird weiter auf eine vollständige Antwort gewartet
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d: %s; es ist jetzt %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>die Verknüpfung ist entfernt</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>hatte keine Verknüpfung</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s; die Verknüpfung ist %s)
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
Vorhandene serielle Geräte:
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>keine (kein USB-Seriell-Adapter ist eingesteckt)
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Kein Port kann abgefragt werden: Jeder ist belegt, fehlt, verweigert den Zugriff oder ist keine serielle Leitung.</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>ein Servo antwortete</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>das Universal-Steuergerät antwortete</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s: Es antwortet ein Servo mit der Einstellung, die dieses vorher hatte oder auf die es programmiert wurde; da die Einstellung dieses Servos nicht zurückgelesen werden konnte, gilt es als dasselbe und wird nicht programmiert. Ist es ein anderes Servo, nehmen Sie es ab und setzen Sie es erneut auf
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: Es antwortet so langsam, dass seine Antworten in die nächste Anfrage laufen; es wird auf jede Antwort länger gewartet, bis eine vollständig ankommt
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: Das Servo an der Leitung hat die soeben programmierte Einstellung und kam innerhalb von 2 s zurück: Es gilt als das letzte, wieder aufgesetzte Servo und wird nicht erneut programmiert; nehmen Sie es ab
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; endete mit einer abgebrochenen Zeile (ein abgebrochener Lauf oder ein volles Laufwerk); die letzten %lld Bytes wurden nach &quot;%s&quot; verschoben, und das Protokoll wird nach seiner letzten vollständigen Zeile fortgesetzt
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>ein anderes Programm hält es seit 10 s gesperrt</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>die abgebrochene Zeile an seinem Ende konnte nicht daneben aufbewahrt werden</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>einen als frei aufgeführten Port</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1: in der Datei %2, im Servo %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1: geschrieben %2, im Servo %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1: Werkseinstellung %2, im Servo %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>bestanden (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>NICHT BESTANDEN: %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>unterbrochen: %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>Servo %1 von %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>Servo %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>Warten auf %1 (Strg-C beendet)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>%1 wird programmiert</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>Nehmen Sie %1 von der Leitung</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>Nach %n von %1 Servos angehalten</numerusform>
            <numerusform>Nach %n von %1 Servos angehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>Nach %n Servo angehalten</numerusform>
            <numerusform>Nach %n Servos angehalten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>%1 bestanden, %2 nicht bestanden, %3 unterbrochen</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 bestanden, %2 nicht bestanden</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 braucht einen nicht leeren Wert</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>zu viele Argumente für %1</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 braucht eine Einstelldatei (oder - für die Standardeingabe)</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 braucht --port (COM1 bis COM8, einen Gerätepfad, rfc2217://HOST:PORT oder socket://HOST:PORT) oder DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target ist servo oder controller, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Zurücklesen der Einstellung durch SIG%2 angehalten: Sie wurde geschrieben, ist aber nicht geprüft</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1: geschrieben, aber das Zurücklesen ist fehlgeschlagen: %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1: Nach dem Löschen weicht %n von %2 Werten ab</numerusform>
            <numerusform>dravin-cli: %1: Nach dem Löschen weichen %n von %2 Werten ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1: Nach dem Programmieren weicht %n von %2 Werten ab</numerusform>
            <numerusform>dravin-cli: %1: Nach dem Programmieren weichen %n von %2 Werten ab</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: erledigt und geprüft</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Löschen des Servos durch SIG%2 angehalten: Seine Einstellung ist unbekannt; prüfen Sie sie, bevor das Servo verwendet wird</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1: beim Programmieren des Servos durch SIG%2 angehalten: Seine Einstellung ist unbekannt; prüfen Sie sie, bevor das Servo verwendet wird</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: vom Servo quittiert (nicht geprüft)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Lesen der Einstellung durch SIG%2 angehalten; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Warten auf das Universal-Steuergerät durch SIG%2 angehalten; ihm wurde nichts übergeben</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Lesen der Einstellung durch SIG%2 angehalten</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (automatisch zugewiesen)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (kein UART hinter diesem eingebauten Port)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Gleichzeitige Abfrage von %1: je eine Leseanfrage, %2 ms für die Antwort.</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>Abfrage von %1: je eine Leseanfrage, %2 ms für die Antwort.</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>An %1 wird gleichzeitig %2 ms lang auf den Rahmen des Universal-Steuergeräts gewartet.</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>An %1 wird %2 ms lang auf den Rahmen des Universal-Steuergeräts gewartet.</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Abfragen der Ports durch SIG%2 angehalten</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: beim Öffnen des Ports durch SIG%2 angehalten; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P ist COM1 bis COM8 (wie das Fenster seine Ports nennt), ein Gerätepfad oder ein serieller Port auf einem anderen Rechner: rfc2217://HOST:PORT (dieses Programm stellt die Leitung ein) oder socket://HOST:PORT (die Leitung läuft so, wie ihr Server sie eingestellt hat); HOST ist ein Name, eine IPv4-Adresse oder eine IPv6-Adresse in eckigen Klammern. FILE ist eine Einstelldatei, wie Speichern im Fenster sie schreibt (eine Programmeinstellungsdatei wird ebenfalls angenommen; ihre neunte Zeile wird ignoriert), oder die JSON-Form, die read schreibt (--json); - steht für die Standardeingabe oder -ausgabe. Eine Ausgabe, ein Protokoll oder ein Mitschnitt muss eine reguläre Datei oder eine neue Datei in einem vorhandenen Ordner sein, darf keine der Eingaben des Befehls sein und muss jeweils eine eigene Datei sein; einer Verknüpfung wird gefolgt.

Exit-Status: 0 erledigt; 1 das Gerät hat falsch geantwortet, oder verify hat einen Unterschied gefunden; 2 Aufruffehler oder fehlerhafte Datei; 3 der Port kann nicht geöffnet werden; 4 keine rechtzeitige Antwort; 5 ein Protokoll, ein Mitschnitt oder eine Ausgabe konnte nicht geschrieben werden; 128+N durch Signal N angehalten (130 Strg-C, 143 SIGTERM). scan: 0 ein Gerät hat an einem Port geantwortet; 3 kein Port konnte abgefragt werden (jeder ist belegt, fehlt, verweigert den Zugriff oder ist keine serielle Leitung); 4 keiner hat geantwortet.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>Dateizeile</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>Die Werte einer Servo-Einstellung: die sieben, die das Fenster bearbeitet, dann die zwei Endpunkte, für die Limit steht. Eine Einstelldatei enthält sie je in einer eigenen Zeile, in der Reihenfolge von &quot;Dateizeile&quot;; JSON und CSV benennen sie wie hier.</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>Der Port ist bereits geöffnet</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Der Port konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Der Sende-Thread konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Der Empfangs-Thread konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Fehler beim Einstellen der Baudrate</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Fehler beim Einstellen der Datenbits</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Fehler beim Einstellen der Parität</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Fehler beim Einstellen der Stoppbits</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Einstellen der Flusssteuerung fehlgeschlagen</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Einstellen des Zeitlimits fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Fehler beim Einstellen des XON-Zeichens</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Fehler beim Einstellen des XOFF-Zeichens</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Der Puffer des Ports konnte nicht bereitgestellt werden</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin Servo-Einstellung</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>Einstellwerkzeug für Servos</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>Die Einstellung eines programmierbaren Servos über eine serielle Leitung lesen, bearbeiten, programmieren und löschen</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>Die Einstellung eines programmierbaren Servos lesen, bearbeiten, programmieren und löschen</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>Servo;seriell;Einstellung;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>taken</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>der Port wurde geschlossen, oder sein Gerät ist verschwunden</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>nichts kam zurück</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>eine zu kurze oder zu lange Antwort</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>eine langsame Antwort, die beim Ablauf des Zeitlimits noch eintraf</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>andere Bytes als die Anfrage kamen an der Stelle ihres Echos zurück</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>nichts kam zurück, nicht einmal das Echo: prüfen Sie die Verdrahtung und den Port</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>nur das Echo kam zurück: prüfen Sie Stromversorgung und Stecker des Servos</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>eine falsche Prüfsumme: Störungen auf der Leitung oder ein zweites Gerät daran</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>ein Wert außerhalb seines Bereichs</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>das Gerät lehnte die Anfrage ab</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>die Leitung ging verloren, bevor die Antwort gesendet war</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>eine unerwartete Antwort</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>der Port wurde geschlossen oder sein Gerät ist verschwunden</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>Das Servo hat an %2 nicht innerhalb von %1 ms geantwortet.
Prüfen Sie das Kabel, die Stromversorgung des Servos und ob %3 der Port ist, an dem es angeschlossen ist.</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>Das Universal-Steuergerät hat an %2 nicht innerhalb von %1 ms geantwortet.
Prüfen Sie das Kabel, die Stromversorgung des Universal-Steuergeräts und ob %3 der Port ist, an dem es angeschlossen ist.</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>An %1 kam innerhalb von %2 ms nichts zurück, nicht einmal das Echo der Anfrage.
TX und RX des Adapters treffen sich nicht an der Signalleitung des Servos, %3 ist nicht der Port des Adapters, oder der Adapter funktioniert nicht: siehe die Verdrahtungsseite (%4); dravin-cli scan findet den Port, an dem das Servo angeschlossen ist.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>An %1 kam nur das Echo der Anfrage zurück: Adapter und Leitung funktionieren, aber das Servo hat nicht innerhalb von %2 ms geantwortet.
Prüfen Sie die Stromversorgung des Servos und ob sein Stecker fest sitzt; dravin-cli scan findet den Port, an dem ein Servo antwortet.</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>An %1 kamen an der Stelle des Echos andere Bytes als die Anfrage zurück, und sonst nichts.
Das sind Störungen, eine falsche Baudrate oder ein zweites Gerät an der Leitung: Prüfen Sie die Masseleitung und ob an %2 sonst nichts angeschlossen ist.</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>An %1 kamen an der Stelle des Echos andere Bytes als die Anfrage zurück (%n Byte, keine Antwort).
Das sind Störungen, eine falsche Baudrate oder ein zweites Gerät an der Leitung: Prüfen Sie die Masseleitung und ob an %2 sonst nichts angeschlossen ist.</numerusform>
            <numerusform>An %1 kamen an der Stelle des Echos andere Bytes als die Anfrage zurück (%n Bytes, keine Antwort).
Das sind Störungen, eine falsche Baudrate oder ein zweites Gerät an der Leitung: Prüfen Sie die Masseleitung und ob an %2 sonst nichts angeschlossen ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>Die Antwort an %1 war zu kurz oder zu lang (%n Byte).
Das sind Störungen auf der Leitung oder ein zweites Gerät daran: Prüfen Sie das Kabel und ob an %2 sonst nichts angeschlossen ist.</numerusform>
            <numerusform>Die Antwort an %1 war zu kurz oder zu lang (%n Bytes).
Das sind Störungen auf der Leitung oder ein zweites Gerät daran: Prüfen Sie das Kabel und ob an %2 sonst nichts angeschlossen ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>An %1 kam eine vollständige Antwort zurück, sie beginnt aber nicht mit dem Echo der Anfrage.
Das sind Störungen auf der Leitung oder ein zweites Gerät daran: Prüfen Sie das Kabel und ob an %2 sonst nichts angeschlossen ist.</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>An %1 kam eine vollständige Antwort mit falscher Prüfsumme zurück.
Das sind Störungen auf der Leitung oder ein zweites Gerät daran: Prüfen Sie das Kabel und ob an %2 sonst nichts angeschlossen ist.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Die Antwort an %1 enthält einen Wert außerhalb seines Bereichs.
Die Einstellung im Servo ist möglicherweise beschädigt: Programmieren Sie eine eigene Einstellung hinein.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>Die Antwort an %1 enthält einen Wert außerhalb seines Bereichs.
Die Einstellung im Universal-Steuergerät ist möglicherweise beschädigt: Programmieren Sie eine eigene Einstellung hinein.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>Die Antwort an %1 enthält einen Wert außerhalb seines Bereichs: %2 ist %3, muss aber zwischen %4 und %5 liegen.
Die Einstellung im Servo ist möglicherweise beschädigt: Programmieren Sie eine eigene Einstellung hinein.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>Die Antwort an %1 enthält einen Wert außerhalb seines Bereichs: %2 ist %3, muss aber zwischen %4 und %5 liegen.
Die Einstellung im Universal-Steuergerät ist möglicherweise beschädigt: Programmieren Sie eine eigene Einstellung hinein.</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Das Universal-Steuergerät an %1 hat einen Löschrahmen gesendet, keine Einstellung.</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>Das Universal-Steuergerät an %1 hat etwas anderes als die Einstellung verlangt.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>Prüfen Sie, wofür das Universal-Steuergerät eingestellt ist, und drücken Sie dann Wiederholen.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>Prüfen Sie, wofür das Universal-Steuergerät eingestellt ist, und führen Sie dann den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Das Servo an %1 hat den Befehl Lesen nicht quittiert.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>Das Servo an %1 hat den Befehl Programmieren nicht quittiert.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>Das Servo an %1 hat den Befehl Löschen nicht quittiert.</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Drücken Sie Wiederholen; lehnt das Servo wieder ab, prüfen Sie seine Stromversorgung.</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Führen Sie den Befehl erneut aus; lehnt das Servo wieder ab, prüfen Sie seine Stromversorgung.</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>Die Antwort des Servos an %1 traf noch ein, als das Zeitlimit von %2 ms ablief (bis dahin %n Byte): Es antwortet langsam.</numerusform>
            <numerusform>Die Antwort des Servos an %1 traf noch ein, als das Zeitlimit von %2 ms ablief (bis dahin %n Bytes): Es antwortet langsam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>Die Antwort des Universal-Steuergeräts an %1 traf noch ein, als das Zeitlimit von %2 ms ablief (bis dahin %n Byte): Es antwortet langsam.</numerusform>
            <numerusform>Die Antwort des Universal-Steuergeräts an %1 traf noch ein, als das Zeitlimit von %2 ms ablief (bis dahin %n Bytes): Es antwortet langsam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>Prüfen Sie seine Stromversorgung und drücken Sie dann Wiederholen.</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>Prüfen Sie seine Stromversorgung; ein längeres --timeout wartet auf die Antwort.</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>Der Rahmen für Programmieren war bereits gesendet: Die Einstellung des Servos ist unbekannt, bis sie gelesen wird.</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>Der Rahmen für Löschen war bereits gesendet: Die Einstellung des Servos ist unbekannt, bis sie gelesen wird.</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>Sobald das Gerät wieder da ist, öffnet Wiederholen den Port erneut.</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>Sobald das Gerät wieder da ist, führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1: Die Leitung ging verloren, bevor die Antwort gesendet war; das Universal-Steuergerät hat die Quittung für seine Einstellung nicht erhalten.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1: Die Leitung ging verloren, bevor die Antwort gesendet war; das Universal-Steuergerät hat die Einstellung nicht erhalten.</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 wurde geschlossen, oder sein Gerät ist verschwunden.</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>der Port wurde geschlossen oder sein Gerät ist verschwunden, nachdem der Programmierrahmen gesendet war: Die Einstellung des Servos ist unbekannt, bis sie gelesen wird</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>keine Antwort innerhalb von %1 ms: %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>eine langsame Antwort: %n Byte bei Ablauf des Zeitlimits von %1 ms, und es kommen noch weitere an (das Gerät antwortet langsam: Prüfen Sie seine Stromversorgung; ein längeres --timeout wartet darauf)</numerusform>
            <numerusform>eine langsame Antwort: %n Bytes bei Ablauf des Zeitlimits von %1 ms, und es kommen noch weitere an (das Gerät antwortet langsam: Prüfen Sie seine Stromversorgung; ein längeres --timeout wartet darauf)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>das Gerät hat falsch geantwortet: %1 (%2, %n Byte)</numerusform>
            <numerusform>das Gerät hat falsch geantwortet: %1 (%2, %n Bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>Die Programmeinstellungen können nicht gespeichert werden: weder XDG_CONFIG_HOME noch HOME nennt einen Ordner dafür.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Textdateien|*.txt|Alle Dateien|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>ein leerer Dateiname; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>die Endpunkte %1 und %2 gehören zu keiner Stufe der Begrenzung (1700 + 10 x Stufe und 1300 - 10 x Stufe)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 ist keine Zahl: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei (ein Ordner, ein Gerät oder eine Pipe kann keine Einstellung enthalten); speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei (ein Ordner, ein Gerät oder eine Pipe kann keine Einstellung enthalten); wählen Sie eine Textdatei.</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1; die Datei kann jetzt Teile der alten und der neuen Einstellung enthalten.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>Die Datei ist zu groß für eine Einstellung: größer als %1 KiB, während eine Einstellung nur einige Dutzend Bytes belegt; wählen Sie eine Datei, die dieses Programm gespeichert hat.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 ist auch eine Eingabe dieses Befehls; geben Sie einen anderen Dateinamen an.</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 ist auch das Protokoll dieses Befehls; geben Sie jeder Ausgabe eine eigene Datei.</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 ist auch die Ausgabe dieses Befehls; geben Sie jeder Ausgabe eine eigene Datei.</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 ist ein Ordner; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 ist ein Gerät, eine Pipe oder ein Socket, keine Datei; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2 ist kein Ordner; geben Sie eine Datei in einem Ordner an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot;, Zeile %2: %3.
Es wurde nichts geladen: Die Einstellung bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot;: %2.
Es wurde nichts geladen: Die Einstellung bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>Pulsdehnung</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>Stellt das Halteverhalten ein</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  1(Niedrig) bis 3(Hoch)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>Stellt die Stellgeschwindigkeit ein</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Anlaufkraft</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>Stellt die Anfangsreaktion des Servos ein</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  1(Niedrig) bis 10(Hoch)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Totbandbreite</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>Stellt die Breite des Neutralbereichs ein</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  1(Min) bis 5(Max)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>Stellt das Bremsverhalten beim Anhalten ein</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Schutzzeit</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>Stellt die Zeit bis zum Beginn des Failsafe-<byte value="xd"/>
 Betriebs ein</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    1(Min) bis 10(Max)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Begrenzung</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>Stellt die Begrenzung des Stellwinkels ein</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  0(Min) bis 50(Max)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【Lesen】<byte value="xd"/>
 Daten aus dem Ziel lesen</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【Programmieren】<byte value="xd"/>
 Daten ins Ziel schreiben</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【Löschen】<byte value="xd"/>
 Auf Werkseinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【Laden】<byte value="xd"/>
 Einstelldatei laden</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【Speichern】<byte value="xd"/>
 Einstelldatei speichern</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【Beenden】<byte value="xd"/>
 Programm beenden</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【Port】<byte value="xd"/>
 Portnummer wählen</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Ziel】<byte value="xd"/>
 Ziel wählen</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>Wie schnell sich das Servo bewegt. Höher ist schneller. Bereich 1 bis 3, Werkseinstellung 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>Wie stark das Servo anfangs reagiert, wenn es sich in Bewegung setzt. Höher ist stärker. Bereich 1 bis 10, Werkseinstellung 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>Wie breit der Neutralbereich ist: das Band um die Mitte, in dem das Servo nicht reagiert. Höher ist breiter. Bereich 1 bis 5, Werkseinstellung 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>Wie das Servo beim Anhalten bremst: Bei 1 fährt es etwas über den Haltepunkt hinaus und kehrt zurück, bei 2 hält es an, ohne darüber hinauszufahren. Höher bremst stärker. Bereich 1 bis 2, Werkseinstellung 1.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Wie weit sich das Servo zu beiden Seiten der Mitte drehen darf: die Begrenzung seines Stellwinkels, die beide Endpunkte festlegt, Oberer Endpunkt und Unterer Endpunkt. Höher ist weiter. Bereich 0 bis 50, Werkseinstellung 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>Das obere Ende des Stellwinkels, festgelegt durch Begrenzung: 1700 plus 10 je Stufe der Begrenzung, so weit über der Mitte 1500, wie Unterer Endpunkt darunter liegt. Höher ist weiter. Bereich 1700 bis 2200, Werkseinstellung 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>Das untere Ende des Stellwinkels, festgelegt durch Begrenzung: 1300 minus 10 je Stufe der Begrenzung, so weit unter der Mitte 1500, wie Oberer Endpunkt darüber liegt. Niedriger ist weiter. Bereich 800 bis 1300, Werkseinstellung 1000.</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>Wie lange das Servo seinen Antrieb aufrechterhält, sobald es sich in Bewegung gesetzt hat, in Stufen: Auf einer höheren Stufe hält die Kurve im Diagramm ihren Scheitel länger, sodass das Servo länger in Richtung seines Ziels drückt. Erhöhen Sie den Wert, wenn das Servo zu früh stehen bleibt oder unter Last nachgibt; senken Sie ihn, wenn es über das Ziel hinausfährt oder warm wird. Bereich 1 bis 3 Stufen, Werkseinstellung 1.</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>Wie lange das Servo wartet, bevor es in den Failsafe-Betrieb geht, in Stufen: Eine höhere Stufe wartet länger. Senken Sie den Wert, damit sich ein Servo, das blockiert ist oder sein Signal verloren hat, früher schützt; erhöhen Sie ihn, wenn das Servo im normalen Betrieb unter hoher Last in den Failsafe-Betrieb geht. Bereich 1 bis 10 Stufen, Werkseinstellung 5.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 eingestellt</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 existiert nicht</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>kein serielles Gerät</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>ungültige Adresse</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>Rechner nicht gefunden</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>Namensserver stumm</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>Namensserver-Fehler</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>keine solche Netzwerkschnittstelle</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>Verbindung abgewiesen</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>keine Route</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>stummer Server</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>kein Telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>kein RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>Server sendet endlos</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>Leitungseinstellung abgelehnt</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>hier geöffnet</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>COM%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>/proc verbirgt hier die Prozesse anderer Benutzer (hidepid), daher kann ein Programm eines anderen Benutzers %1 unbemerkt belegen und die Antworten abfangen.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Hier laufen Prozesse, deren geöffnete Dateien dieser Benutzer nicht einsehen darf (etwa die eines anderen Benutzers): einer davon kann %1 belegen und die Antworten abfangen.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>%1, ein Programm, das bekanntermaßen serielle Ports belegt, läuft hier, und dieser Benutzer darf nicht sehen, welche Ports es belegt: Es kann %2 belegen und die Antworten abfangen.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, Programme, die bekanntermaßen serielle Ports belegen, laufen hier, und dieser Benutzer darf nicht sehen, welche Ports sie belegen: Eines davon kann %2 belegen und die Antworten abfangen.</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>Wenn es hier nicht gebraucht wird, beenden Sie es: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>Wenn sie hier nicht gebraucht werden, beenden Sie sie: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>Um festzustellen, welches Programm den Port belegt, sehen Sie als ein Benutzer nach, der alle Prozesse sehen darf: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>niedrige Latenz nicht unterstützt</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>niedrige Latenz beim Öffnen angefordert</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>Latenz-Timer %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>niedrige Latenz an</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>niedrige Latenz aus</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>Ein USB-Seriell-Adapter (%1) ist eingesteckt, hat aber kein serielles Gerät: Wahrscheinlich hat brltty, ein Treiber für Braillezeilen, ihn belegt.
Wenn Sie keine Braillezeile verwenden, entfernen Sie brltty und stecken Sie den Adapter neu ein: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 existiert nicht (es ist eine Verknüpfung auf %2, und dieses Ziel ist nicht vorhanden).</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>Ist der Adapter eingesteckt? Ein eingesteckter Adapter erhält eine eigene COM-Nummer: Öffnen Sie die Portliste und wählen Sie die Nummer, deren Tooltip ihn nennt (`dravin-cli ports` listet sie ebenfalls auf).</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>Sie dürfen %1 nicht verwenden (es gehört der Gruppe %2).
Treten Sie dieser Gruppe bei: sudo usermod -aG %2 $USER, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>Sie dürfen %1 nicht verwenden: Keine Gruppe, der Sie beitreten könnten, darf es verwenden (Gruppe %2, Modus %3).
Lassen Sie es per udev-Regel der Gruppe dialout zuweisen, z. B. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, treten Sie dann dieser Gruppe bei: sudo usermod -aG dialout $USER, und melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 wird von einem anderen Programm verwendet.
Beenden Sie dieses Programm oder wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 wird von %2 verwendet.
Beenden Sie dieses Programm oder wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 bezeichnet den eingebauten seriellen Port %2, aber ein solcher Port ist nicht vorhanden (der Kernel fand keinen UART dahinter).
Wählen Sie stattdessen den Port eines USB-Adapters: `dravin-cli ports` listet die vorhandenen seriellen Geräte auf.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 ist kein serielles Gerät. Wählen Sie das Gerät des Adapters, zum Beispiel einen Pfad unter /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2. Der Treiber hat möglicherweise die Leitungseinstellungen abgelehnt (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1: %2. Ein entfernter Port hat die Form rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>Kein Namensserver kennt %1. Prüfen Sie den Namen, oder geben Sie die IP-Adresse des Rechners an.</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>Der Namensserver hat auf die Abfrage von %1 nicht geantwortet. Prüfen Sie die Netzwerkverbindung und den Namensserver, oder geben Sie die IP-Adresse des Rechners an.</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>Der Namensserver konnte %1 nicht auflösen. Prüfen Sie den Namensserver, oder geben Sie die IP-Adresse des Rechners an.</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>Dieser Rechner hat keine Netzwerkschnittstelle %2 für %1. `ip -6 address` listet die Netzwerkschnittstellen und ihre Link-Local-Adressen auf.</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 hat die Verbindung auf Port %2 abgewiesen: Dort lauscht kein Portserver. Prüfen Sie, ob ser2net auf %1 läuft und ob seine Konfiguration diesen Port enthält.</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>Im Netzwerk gibt es keinen Weg zu %1. Prüfen Sie, ob der Rechner eingeschaltet und verbunden ist, und prüfen Sie seine Adresse.</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 hat auf die Verbindung zu Port %2 nicht geantwortet. Der Rechner ist ausgeschaltet, oder eine Firewall verwirft die Verbindung.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>Der Server auf %1, Port %2, hat die Verbindung angenommen und nichts gesendet. Prüfen Sie, ob es ein Portserver (ser2net) ist und ob kein anderer Client den Port belegt.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Der Server auf %1, Port %2, sendet reine Bytes, kein Telnet: Es ist ein Port im Modus raw. Verwenden Sie %3, oder stellen Sie den Port in der Konfiguration von ser2net auf telnet(rfc2217).</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Der Server auf %1, Port %2, spricht Telnet, lässt dieses Programm aber die Leitung nicht einstellen (COM-PORT-OPTION). Stellen Sie den Port in der Konfiguration von ser2net auf telnet(rfc2217).</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>Der Server auf %1, Port %2, hat die Verbindung sofort geschlossen (er bedient jeweils nur einen Client oder gibt das Gerät noch frei): Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>Der Server auf %1, Port %2, sendet endlos Telnet-Befehle und liest die Antworten nicht: Er ist kein Portserver, den dieses Programm verwenden kann. Prüfen Sie, was dort lauscht.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>Der Server auf %1, Port %2, hat die Verbindung geschlossen. Vielleicht belegt ein anderer Client den Port: ser2net bedient jeweils nur einen.</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1: %2. Prüfen Sie, ob das Gerät des Portservers mit 1200 bit/s, 8N1 laufen kann.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 wurde gefunden, aber das Programm konnte keinen Thread dafür starten: %2. Schließen Sie andere Programme und wählen Sie den Port erneut.</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 wurde gefunden, aber sein Treiber hat eine Leitungseinstellung abgelehnt (1200 bit/s, 8 Datenbits, keine Parität, ein Stoppbit): %2.</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1: wird geprüft…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>Lesen abgeschlossen</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>Kommunikation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>Bitte prüfen Sie den Kabelanschluss oder die Stromversorgung des Servos</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>Bitte prüfen Sie den Kabelanschluss oder die Stromversorgung des Universal-Steuergeräts</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>Pulsdehnung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Anlaufkraft</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Totbandbreite</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Schutzzeit</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Begrenzung</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>Oberer Endpunkt</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>Unterer Endpunkt</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>kein Display</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s: %s ist nicht erreichbar.
Starten Sie das Programm in einer Desktop-Sitzung, lassen Sie DISPLAY auf einen laufenden X-Server oder WAYLAND_DISPLAY auf einen laufenden Wayland-Compositor zeigen, oder starten Sie es auf einem virtuellen X-Server: xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>Bitte ein<byte value="xd"/>
Universal-Steuergerät bereitstellen</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>Das Universal-Steuergerät<byte value="xd"/>
kann nicht löschen</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>Lesen holt die Einstellung aus dem Servo (oder dem unter Ziel gewählten Universal-Steuergerät), Programmieren schreibt die Einstellung des Fensters hinein, Löschen setzt das Servo auf seine Werkseinstellung zurück.
Port-Nr. wählt den Port; der Tooltip jedes Eintrags nennt das Gerät dahinter.

Tasten: Tab wechselt zwischen den Bedienelementen, Leertaste drückt eine Schaltfläche, Strg+O lädt eine Einstelldatei, Strg+S speichert eine, F1 zeigt dieses Fenster.

Wie ein Servo an einen USB-Seriell-Adapter angeschlossen wird und was eine stumme Leitung verrät: %2. An welchem Port das Servo hängt: dravin-cli scan fragt alle gleichzeitig ab.

Die Einstellung und der gewählte Port werden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>keine Datei (weder XDG_CONFIG_HOME noch HOME ist gesetzt)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>Servo-Einstellung V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>Port-Nr.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Servo</translation>
    </message>
    <message>
        <source>Plexa</source>
        <translation>Plexa</translation>
    </message>
    <message>
        <source>dravin: unknown option %s
%s</source>
        <translation>dravin: unbekannte Option %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace braucht einen Dateinamen
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace ist doppelt angegeben
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: der Mitschnitt %s konnte nicht geschrieben werden: %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: kein Display gefunden (DISPLAY ist nicht gesetzt); starten Sie es unter xvfb-run, z. B.: xvfb-run -a %s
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
        <translation>dravin: Demo: ein simuliertes Servo an COM1 (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>das simulierte Servo (dravin-servo-sim) ist nicht neben dem Programm installiert</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>kein Ordner für die Demo: %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 ist nicht gestartet: %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 lieferte keine Zeile</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>das X-Display %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>das Wayland-Display %1 (WAYLAND_DISPLAY, Socket %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>die Plattform %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, eine Stufe weniger</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, eine Stufe mehr</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>Diagramm für %1</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>Kommunikation fehlgeschlagen

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>Im Diagramm steht Grün für eine niedrige Einstellung, Gelb für eine mittlere und Rot für eine hohe.</translation>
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
        <translation>Aufruf: dravin [--trace FILE] [--demo]
Das Fenster des Servo-Einstellwerkzeugs. Mit --trace FILE schreibt jeder
Austausch, was über die serielle Leitung geht, nach FILE (eine reguläre oder
eine neue Datei; - für die Standardfehlerausgabe): Millisekunden seit dem
Start, Richtung, die Bytes hexadezimal, das Echo getrennt von der Antwort des
Geräts. dravin-cli tut dasselbe auf der Kommandozeile. Exit-Status 1 für ein
nicht erreichbares Display, 2 für einen Mitschnitt, der nicht geöffnet werden
kann, 5 für einen, der nicht geschrieben werden konnte.
  --demo          mit einem simulierten Servo an COM1 laufen, nur für diesen
                  Lauf, mit eigenen Programmeinstellungen (die des Benutzers
                  und seine Port-Verknüpfungen bleiben unverändert)
  --help, -h      dieser Text
  --version, -v   die Version
</translation>
    </message>
</context>
</TS>
