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
        <translation>dravin-cli: --log: &quot;%s&quot; hat andere Spalten als ein Stapelprotokoll von dravin-cli; die Datei bleibt unverändert. Geben Sie den Namen einer neuen Datei an, oder eines Protokolls, das diese Version geschrieben hat
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; ist ein Protokoll einer anderen Version von dravin-cli, mit anderen Spalten (%s); die Datei bleibt unverändert, damit keine Datei zwei Aufbauten mischt. Beginnen Sie ein neues Protokoll unter neuem Namen, z. B. --log %s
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
        <translation>servo (Vorgabe), oder controller, um über das Universal-Steuergerät zu gehen</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>die Einstellung in FILE schreiben, ganz ersetzt (Vorgabe: Standardausgabe)</translation>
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
        <translation>COMn für den folgenden Gerätepfad PATH (oder die Adresse des entfernten Ports) stehen lassen</translation>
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
        <translation>den Port eines Servos finden: alle Ports zugleich abfragen, melden, was zurückkam</translation>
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
        <translation>das Servo auf die Werkseinstellung löschen, zurücklesen</translation>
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
P ist COM1 bis COM8 (wie das Fenster seine Ports nennt), ein Gerätepfad oder ein serieller Port auf
einem anderen Rechner: rfc2217://HOST:PORT (dieses Programm stellt die Leitung ein) oder socket://HOST:PORT
(die Leitung läuft, wie ihr Server sie eingestellt hat); HOST ist ein Name, eine IPv4-Adresse oder eine
IPv6-Adresse in eckigen Klammern. FILE ist eine Einstelldatei, wie Speichern im Fenster sie schreibt (eine
Programmeinstellungsdatei wird auch angenommen; ihre neunte Zeile wird ignoriert) oder die JSON-Form, die
read schreibt (--json); - ist Standardeingabe oder -ausgabe. Eine Ausgabe, ein Protokoll oder ein Mitschnitt
muss eine reguläre Datei oder eine neue Datei in einem vorhandenen Ordner sein, keine der Eingaben des
Befehls und jede eine eigene Datei; einem Link wird gefolgt.

Exit-Status: 0 erledigt; 1 das Gerät antwortete falsch, oder verify fand einen Unterschied;
2 Aufruffehler oder fehlerhafte Datei; 3 der Port kann nicht geöffnet werden; 4 keine Antwort in der Zeit;
5 ein Protokoll, Mitschnitt oder eine Ausgabe konnte nicht geschrieben werden; 128+N durch Signal N
angehalten (130 Strg-C, 143 SIGTERM). scan: 0 ein Gerät antwortete an einem Port; 3 kein Port konnte
abgefragt werden (jeder ist belegt, fehlt, verweigert oder ist keine serielle Leitung); 4 keiner antwortete.
</translation>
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
        <source>unknown command &apos;</source>
        <translation>unbekannter Befehl &apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source> is not an option of </source>
        <translation> ist keine Option von </translation>
    </message>
    <message>
        <source> is given twice</source>
        <translation> ist doppelt angegeben</translation>
    </message>
    <message>
        <source> needs a value, not an empty one</source>
        <translation> braucht einen Wert, keinen leeren</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind und --unbind nur einzeln</translation>
    </message>
    <message>
        <source>too many arguments for </source>
        <translation>zu viele Argumente für </translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind braucht den Gerätepfad nach COMn</translation>
    </message>
    <message>
        <source> needs a set-up file (or - for standard input)</source>
        <translation> braucht eine Einstelldatei (oder - für die Standardeingabe)</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port braucht einen Wert, keinen leeren</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan schreibt keinen Mitschnitt: schneiden Sie den gefundenen Port mit read --trace mit</translation>
    </message>
    <message>
        <source> needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <translation> braucht --port (COM1 bis COM8, einen Gerätepfad, rfc2217://HOST:PORT oder socket://HOST:PORT) oder DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;</source>
        <translation>--target ist servo oder controller, nicht &apos;</translation>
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
        <source>dravin-cli: %s: %s%s
</source>
        <translation>dravin-cli: %s: %s%s
</translation>
    </message>
    <message>
        <source>reading the setting back: it was written, but it is not verified</source>
        <translation>Zurücklesen der Einstellung: sie wurde geschrieben, ist aber nicht geprüft</translation>
    </message>
    <message>
        <source>written, but reading it back failed: </source>
        <translation>geschrieben, aber das Zurücklesen schlug fehl: </translation>
    </message>
    <message>
        <source>dravin-cli: %s: %zu of %ld values differ after %s
</source>
        <translation>dravin-cli: %s: %zu von %ld Werten weichen ab nach dem %s
</translation>
    </message>
    <message>
        <source>: done and verified</source>
        <translation>: erledigt und geprüft</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source> the servo: its setting is unknown; verify it before it is used</source>
        <translation> des Servos: seine Einstellung ist unbekannt; prüfen Sie sie, bevor es verwendet wird</translation>
    </message>
    <message>
        <source>: acknowledged by the servo (not verified)</source>
        <translation>: vom Servo quittiert (nicht geprüft)</translation>
    </message>
    <message>
        <source>reading the setting; nothing was written</source>
        <translation>Lesen der Einstellung; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>waiting for the universal controller; nothing was handed to it</source>
        <translation>Warten auf das Universal-Steuergerät; nichts wurde ihm übergeben</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: dem Universal-Steuergerät übergeben; es kann nicht zurückgelesen werden, daher ist die Einstellung nicht geprüft</translation>
    </message>
    <message>
        <source>reading the setting</source>
        <translation>Lesen der Einstellung</translation>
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
        <translation>dravin-cli: ports: %s ist keine Verknüpfung; sie bleibt unverändert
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
        <source>opening the port; nothing was sent</source>
        <translation>Öffnen des Ports; nichts wurde gesendet</translation>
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
        <source>dravin-cli: %s: stopped by SIG%s while %s
</source>
        <translation>dravin-cli: %s: durch SIG%s angehalten beim %s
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
        <translation>bestanden</translation>
    </message>
    <message>
        <source>pass (</source>
        <translation>bestanden (</translation>
    </message>
    <message>
        <source>FAIL: </source>
        <translation>FEHLER: </translation>
    </message>
    <message>
        <source>interrupted: </source>
        <translation>unterbrochen: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>servo </source>
        <translation>Servo </translation>
    </message>
    <message>
        <source>waiting for </source>
        <translation>warte auf </translation>
    </message>
    <message>
        <source> (Ctrl-C ends)</source>
        <translation> (Strg-C beendet)</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: seine Antworten kommen immer wieder verstümmelt zurück (%s): prüfen Sie Stecker und Stromversorgung des Servos, oder nehmen Sie es ab; es wird weiter auf eine vollständige Antwort gewartet
</translation>
    </message>
    <message>
        <source>programming </source>
        <translation>programmiere </translation>
    </message>
    <message>
        <source>take </source>
        <translation>nehmen Sie </translation>
    </message>
    <message>
        <source> off the line</source>
        <translation> von der Leitung</translation>
    </message>
    <message>
        <source>stopped after %d%s
</source>
        <translation>angehalten nach %d%s
</translation>
    </message>
    <message>
        <source>%d passed, %d failed%s
</source>
        <translation>%d bestanden, %d fehlgeschlagen%s
</translation>
    </message>
    <message>
        <source> interrupted</source>
        <translation> unterbrochen</translation>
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
        <source> (assigned automatically)</source>
        <translation> (automatisch zugewiesen)</translation>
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
        <source> at once</source>
        <translation> gleichzeitig</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Kein Port abzufragen: jeder ist belegt, fehlt, verweigert oder ist keine serielle Leitung.</translation>
    </message>
    <message>
        <source>Probing </source>
        <translation>Abfrage von </translation>
    </message>
    <message>
        <source>: a Read request each, </source>
        <translation>: je eine Leseanfrage, </translation>
    </message>
    <message>
        <source> ms for the answer.</source>
        <translation> ms für die Antwort.</translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation>Lausche an </translation>
    </message>
    <message>
        <source> for the universal controller&apos;s frame, </source>
        <translation> auf den Rahmen des Universal-Steuergeräts, </translation>
    </message>
    <message>
        <source>probing the ports</source>
        <translation>Abfragen der Ports</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>das Protokoll</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>die Ausgabe</translation>
    </message>
    <message>
        <source> (no UART behind this built-in port)</source>
        <translation> (kein UART hinter diesem eingebauten Port)</translation>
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
        <translation>Einstellen der Zeitüberschreitung fehlgeschlagen</translation>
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
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the servo</source>
        <translation>das Servo</translation>
    </message>
    <message>
        <source>the universal controller</source>
        <translation>das Universal-Steuergerät</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>press Retry</source>
        <translation>drücken Sie Wiederholen</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>führen Sie den Befehl erneut aus</translation>
    </message>
    <message>
        <source> did not answer within </source>
        <translation> antwortete nicht innerhalb von </translation>
    </message>
    <message>
        <source> ms on </source>
        <translation> ms an </translation>
    </message>
    <message>
        <source>.
Check the cable, </source>
        <translation>.
Prüfen Sie das Kabel, die Stromversorgung für </translation>
    </message>
    <message>
        <source>&apos;s power supply, and that </source>
        <translation> und ob </translation>
    </message>
    <message>
        <source> is the port it is on.</source>
        <translation> der Port ist, an dem es angeschlossen ist.</translation>
    </message>
    <message>
        <source>Nothing came back on </source>
        <translation>Auf </translation>
    </message>
    <message>
        <source> within </source>
        <translation> kam innerhalb von </translation>
    </message>
    <message>
        <source> ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, </source>
        <translation> ms nichts zurück, nicht einmal das Echo der Anfrage.
TX und RX des Adapters treffen sich nicht an der Signalleitung des Servos, </translation>
    </message>
    <message>
        <source> is not the adapter&apos;s port, or the adapter does not work: see the wiring page (</source>
        <translation> ist nicht der Port des Adapters, oder der Adapter funktioniert nicht: siehe die Verdrahtungsseite (</translation>
    </message>
    <message>
        <source>); dravin-cli scan finds the port the servo is on.</source>
        <translation>); dravin-cli scan findet den Port, an dem das Servo angeschlossen ist.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on </source>
        <translation>Nur das Echo der Anfrage kam zurück auf </translation>
    </message>
    <message>
        <source>: the adapter and the line work, but the servo did not answer within </source>
        <translation>: Adapter und Leitung funktionieren, aber das Servo antwortete nicht innerhalb von </translation>
    </message>
    <message>
        <source> ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <translation> ms.
Prüfen Sie die Stromversorgung des Servos und ob sein Stecker fest sitzt; dravin-cli scan findet den Port, an dem ein Servo antwortet.</translation>
    </message>
    <message>
        <source>, and nothing more</source>
        <translation>, und sonst nichts</translation>
    </message>
    <message>
        <source> bytes, no answer)</source>
        <translation> Bytes, keine Antwort)</translation>
    </message>
    <message>
        <source>.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to </source>
        <translation>.
Das ist Rauschen auf der Leitung oder ein zweites Gerät daran: prüfen Sie das Kabel und trennen Sie jedes andere Gerät von </translation>
    </message>
    <message>
        <source>The answer on </source>
        <translation>Die Antwort auf </translation>
    </message>
    <message>
        <source> holds a value out of its range</source>
        <translation> enthält einen Wert außerhalb seines Bereichs</translation>
    </message>
    <message>
        <source> is </source>
        <translation> ist </translation>
    </message>
    <message>
        <source>, but must be </source>
        <translation>, erlaubt ist aber </translation>
    </message>
    <message>
        <source> to </source>
        <translation> bis </translation>
    </message>
    <message>
        <source>.
The setting in </source>
        <translation>.
Die Einstellung, die </translation>
    </message>
    <message>
        <source> may be damaged: Program a setting of yours into it.</source>
        <translation> enthält, kann beschädigt sein: Programmieren Sie eine eigene Einstellung hinein.</translation>
    </message>
    <message>
        <source> on </source>
        <translation> an </translation>
    </message>
    <message>
        <source> sent an erase frame, not a setting.</source>
        <translation> sandte einen Löschrahmen, keine Einstellung.</translation>
    </message>
    <message>
        <source> asked for something other than the setting.</source>
        <translation> verlangte etwas anderes als die Einstellung.</translation>
    </message>
    <message>
        <source>
Check what the universal controller is set to do, then </source>
        <translation>
Prüfen Sie, wofür das Universal-Steuergerät eingestellt ist, dann </translation>
    </message>
    <message>
        <source> did not acknowledge the </source>
        <translation> quittierte nicht den Befehl </translation>
    </message>
    <message>
        <source>; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>; lehnt es erneut ab, prüfen Sie die Stromversorgung des Servos.</translation>
    </message>
    <message>
        <source>&apos;s answer on </source>
        <translation> sendete seine Antwort an </translation>
    </message>
    <message>
        <source> was still coming in when the </source>
        <translation> noch, als das Zeitlimit von </translation>
    </message>
    <message>
        <source> ms time-out ran out (</source>
        <translation> ms ablief (</translation>
    </message>
    <message>
        <source> bytes by then): it answers slowly.
Check its power supply</source>
        <translation> Bytes bis dahin): es antwortet langsam.
Prüfen Sie seine Stromversorgung</translation>
    </message>
    <message>
        <source>, then press Retry.</source>
        <translation>, dann drücken Sie Wiederholen.</translation>
    </message>
    <message>
        <source>; a longer --timeout waits for it.</source>
        <translation>; ein längeres --timeout wartet darauf.</translation>
    </message>
    <message>
        <source>
The </source>
        <translation>
Der Befehl </translation>
    </message>
    <message>
        <source> frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation> war bereits gesendet: die Einstellung des Servos ist unbekannt, bis sie gelesen wird.</translation>
    </message>
    <message>
        <source>
Once the device is back, </source>
        <translation>
Sobald das Gerät wieder da ist, </translation>
    </message>
    <message>
        <source>Retry opens the port again.</source>
        <translation>öffnet Wiederholen den Port erneut.</translation>
    </message>
    <message>
        <source>run the command again.</source>
        <translation>führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>: the line was lost before the answer was sent; the universal controller did not get </source>
        <translation>: die Leitung ging verloren, bevor die Antwort gesendet war; das Universal-Steuergerät erhielt nicht </translation>
    </message>
    <message>
        <source>the acknowledge of its setting.</source>
        <translation>die Bestätigung seiner Einstellung.</translation>
    </message>
    <message>
        <source>the setting.</source>
        <translation>die Einstellung.</translation>
    </message>
    <message>
        <source> closed, or its device went away.</source>
        <translation> wurde geschlossen, oder sein Gerät ist verschwunden.</translation>
    </message>
    <message>
        <source> was cut short or ran on (</source>
        <translation> war zu kurz oder zu lang (</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> Bytes)</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on </source>
        <translation>Andere Bytes als die Anfrage kamen zurück auf </translation>
    </message>
    <message>
        <source> where its echo belongs</source>
        <translation> an der Stelle ihres Echos</translation>
    </message>
    <message>
        <source>.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to </source>
        <translation>.
Das ist Rauschen, eine falsche Baudrate oder ein zweites Gerät an der Leitung: prüfen Sie die Masseleitung und trennen Sie jedes andere Gerät von </translation>
    </message>
    <message>
        <source>A whole answer came back on </source>
        <translation>Eine vollständige Antwort kam zurück auf </translation>
    </message>
    <message>
        <source>, but it does not start with the echo of the request</source>
        <translation>, beginnt aber nicht mit dem Echo der Anfrage</translation>
    </message>
    <message>
        <source> with a wrong checksum</source>
        <translation> mit falscher Prüfsumme</translation>
    </message>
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
        <source> after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>, nachdem der Programmierrahmen gesendet war: die Einstellung des Servos ist unbekannt, bis sie gelesen wird</translation>
    </message>
    <message>
        <source>no answer within </source>
        <translation>keine Antwort innerhalb von </translation>
    </message>
    <message>
        <source> ms: </source>
        <translation> ms: </translation>
    </message>
    <message>
        <source>a slow answer: </source>
        <translation>eine langsame Antwort: </translation>
    </message>
    <message>
        <source> bytes by the time-out of </source>
        <translation> Bytes bei Ablauf des Zeitlimits von </translation>
    </message>
    <message>
        <source> ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <translation> ms, und es kommen noch weitere an (das Gerät antwortet langsam: prüfen Sie seine Stromversorgung; ein längeres --timeout wartet darauf)</translation>
    </message>
    <message>
        <source>the device answered wrongly: </source>
        <translation>das Gerät antwortete falsch: </translation>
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
        <source>, line </source>
        <translation>, Zeile </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <translation>&quot;%1&quot;%2: %3.
Nichts wurde geladen: die Einstellung bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Textdateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>the end points </source>
        <translation>die Endpunkte </translation>
    </message>
    <message>
        <source> are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <translation> gehören zu keiner Stufe der Begrenzung (1700 + 10 x Stufe und 1300 - 10 x Stufe)</translation>
    </message>
    <message>
        <source> is missing</source>
        <translation> fehlt</translation>
    </message>
    <message>
        <source> is not a number: &quot;</source>
        <translation> ist keine Zahl: &quot;</translation>
    </message>
    <message>
        <source> is outside </source>
        <translation> liegt außerhalb von </translation>
    </message>
    <message>
        <source> to </source>
        <translation> bis </translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Fehler beim Anlegen der Datei</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); </source>
        <translation>Es ist keine reguläre Datei (ein Ordner, ein Gerät oder eine Pipe kann keine Einstellung enthalten); </translation>
    </message>
    <message>
        <source>save under another name.</source>
        <translation>speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>; it may now hold parts of both the old and the new settings.</source>
        <translation>; sie kann nun Teile der alten und der neuen Einstellung enthalten.</translation>
    </message>
    <message>
        <source>choose a text file.</source>
        <translation>wählen Sie eine Textdatei.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than </source>
        <translation>Sie ist zu groß, um eine Einstellung zu enthalten: größer als </translation>
    </message>
    <message>
        <source> KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <translation> KiB, während eine Einstellung ein paar Dutzend Bytes belegt; wählen Sie eine Datei, die dieses Programm gespeichert hat.</translation>
    </message>
    <message>
        <source> is also an input of this command; give another file name.</source>
        <translation> ist auch eine Eingabe dieses Befehls; geben Sie einen anderen Dateinamen an.</translation>
    </message>
    <message>
        <source> is also </source>
        <translation> ist auch </translation>
    </message>
    <message>
        <source> of this command; give each output a file of its own.</source>
        <translation> dieses Befehls; geben Sie jeder Ausgabe eine eigene Datei.</translation>
    </message>
    <message>
        <source> is a folder; give a file name.</source>
        <translation> ist ein Ordner; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source> is a device, a pipe or a socket, not a file; give a file name.</source>
        <translation> ist ein Gerät, eine Pipe oder ein Socket, keine Datei; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>ein leerer Dateiname; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>Fehler beim Schreiben von </translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: der Ordner </translation>
    </message>
    <message>
        <source> does not exist.</source>
        <translation> existiert nicht.</translation>
    </message>
    <message>
        <source> is not a folder; give a file in a folder.</source>
        <translation> ist kein Ordner; geben Sie eine Datei in einem Ordner an.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>cannot make </source>
        <translation>Fehler beim Anlegen von </translation>
    </message>
    <message>
        <source>cannot read </source>
        <translation>Fehler beim Lesen von </translation>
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
  1(Min) bis 50(Max)</translation>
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
        <translation>【Schnittstelle】<byte value="xd"/>
 Portnummer wählen</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Ziel】<byte value="xd"/>
 Ziel wählen</translation>
    </message>
    <message>
        <source>How much the servo keeps up its characteristic: at a higher level the diagram&apos;s curve holds its top for longer. Higher is more. Range 1 to 3, factory value 1.</source>
        <translation>Wie stark das Servo sein Verhalten beibehält: Auf einer höheren Stufe hält die Kurve im Diagramm ihren Scheitel länger. Höher ist mehr. Bereich 1 bis 3, Werkseinstellung 1.</translation>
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
        <source>How long the servo waits before it starts its fail-safe operation. Higher is longer. Range 1 to 10, factory value 5.</source>
        <translation>Wie lange das Servo wartet, bevor es den Failsafe-Betrieb beginnt. Höher ist länger. Bereich 1 bis 10, Werkseinstellung 5.</translation>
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
</context>
<context>
    <name>Ports</name>
    <message>
        <source> was found, but the program could not start a thread for it: %1. Close other programs and choose the port again.</source>
        <translation> wurde gefunden, aber das Programm konnte keinen Thread dafür starten: %1. Schließen Sie andere Programme und wählen Sie den Port erneut.</translation>
    </message>
    <message>
        <source> was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %1.</source>
        <translation> wurde gefunden, aber sein Treiber lehnte eine Leitungseinstellung ab (1200 bit/s, 8 Datenbits, keine Parität, ein Stoppbit): %1.</translation>
    </message>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 eingestellt</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 existiert nicht</translation>
    </message>
    <message>
        <source>: checking…</source>
        <translation>: wird geprüft…</translation>
    </message>
    <message>
        <source>A USB serial adapter (</source>
        <translation>Ein USB-Seriell-Adapter (</translation>
    </message>
    <message>
        <source>) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <translation>) ist eingesteckt, hat aber kein serielles Gerät: wahrscheinlich hat brltty, ein Treiber für Braillezeilen, ihn belegt.
Wenn Sie keine Braillezeile verwenden, entfernen Sie brltty und stecken Sie den Adapter neu ein: sudo apt remove brltty</translation>
    </message>
    <message>
        <source> does not exist</source>
        <translation> existiert nicht</translation>
    </message>
    <message>
        <source> (it is a link to </source>
        <translation> (es ist eine Verknüpfung auf </translation>
    </message>
    <message>
        <source>, which is not there)</source>
        <translation>, das nicht vorhanden ist)</translation>
    </message>
    <message>
        <source>.
Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>.
Ist der Adapter eingesteckt? Ein eingesteckter Adapter erhält eine eigene COM-Nummer: öffnen Sie die Portliste und wählen Sie die Nummer, deren Tooltip ihn nennt (`dravin-cli ports` listet sie ebenfalls).</translation>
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
        <source>You may not use </source>
        <translation>Keine Berechtigung für </translation>
    </message>
    <message>
        <source> (it belongs to the group </source>
        <translation> (es gehört der Gruppe </translation>
    </message>
    <message>
        <source>).
Join that group: sudo usermod -aG </source>
        <translation>).
Treten Sie dieser Gruppe bei: sudo usermod -aG </translation>
    </message>
    <message>
        <source> $USER, then log out and in again.</source>
        <translation> $USER, dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>: no group you could join may use it (group </source>
        <translation>: keine Gruppe, der Sie beitreten könnten, darf es verwenden (Gruppe </translation>
    </message>
    <message>
        <source>, mode </source>
        <translation>, Modus </translation>
    </message>
    <message>
        <source>).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;</source>
        <translation>).
Lassen Sie es per udev-Regel der Gruppe dialout zuweisen, z. B. KERNEL==&quot;</translation>
    </message>
    <message>
        <source>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <translation>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, dann treten Sie dieser Gruppe bei: sudo usermod -aG dialout $USER, und melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source> is in use by </source>
        <translation> wird verwendet von </translation>
    </message>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <source>.
End that program, or choose another port.</source>
        <translation>.
Beenden Sie dieses Programm oder wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source> names the built-in serial port </source>
        <translation> bezeichnet die eingebaute serielle Schnittstelle </translation>
    </message>
    <message>
        <source>, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <translation>, aber eine solche ist nicht vorhanden (der Kernel fand keinen UART dahinter).
Wählen Sie stattdessen den Port eines USB-Adapters: `dravin-cli ports` listet die vorhandenen seriellen Geräte.</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>kein serielles Gerät</translation>
    </message>
    <message>
        <source> is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <translation> ist kein serielles Gerät. Wählen Sie das Gerät des Adapters, zum Beispiel einen Pfad unter /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <translation>. Der Treiber hat möglicherweise die Leitungseinstellungen abgelehnt (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>ungültige Adresse</translation>
    </message>
    <message>
        <source>. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>. Ein entfernter Port ist rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source> port </source>
        <translation> Port </translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>No name server knows </source>
        <translation>Kein Namensserver kennt </translation>
    </message>
    <message>
        <source>. Check the name, or give the machine&apos;s IP address.</source>
        <translation>. Prüfen Sie den Namen, oder geben Sie die IP-Adresse des Rechners an.</translation>
    </message>
    <message>
        <source>name server silent</source>
        <translation>Namensserver stumm</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of </source>
        <translation>Keine Antwort des Namensservers auf die Abfrage von </translation>
    </message>
    <message>
        <source>. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>. Prüfen Sie die Netzwerkverbindung und den Namensserver, oder geben Sie die IP-Adresse des Rechners an.</translation>
    </message>
    <message>
        <source>name server failed</source>
        <translation>Namensserver-Fehler</translation>
    </message>
    <message>
        <source>The name server failed to look up </source>
        <translation>Der Namensserver konnte nicht auflösen: </translation>
    </message>
    <message>
        <source>. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>. Prüfen Sie den Namensserver, oder geben Sie die IP-Adresse des Rechners an.</translation>
    </message>
    <message>
        <source>no such interface</source>
        <translation>keine solche Schnittstelle</translation>
    </message>
    <message>
        <source>This machine has no network interface </source>
        <translation>Dieser Rechner hat keine Netzwerkschnittstelle </translation>
    </message>
    <message>
        <source> for </source>
        <translation> für </translation>
    </message>
    <message>
        <source>. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>. `ip -6 address` listet die Schnittstellen und ihre Link-Local-Adressen.</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgewiesen</translation>
    </message>
    <message>
        <source> refused the connection on port </source>
        <translation> wies die Verbindung auf Port </translation>
    </message>
    <message>
        <source>: no port server listens there. Check that ser2net runs on </source>
        <translation> ab: dort lauscht kein Portserver. Prüfen Sie, ob ser2net auf </translation>
    </message>
    <message>
        <source> and that its configuration has this port.</source>
        <translation> läuft und ob seine Konfiguration diesen Port enthält.</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>keine Route</translation>
    </message>
    <message>
        <source>The network has no way to </source>
        <translation>Das Netzwerk hat keinen Weg zu </translation>
    </message>
    <message>
        <source>. Check that the machine is on and connected, and its address.</source>
        <translation>. Prüfen Sie, ob der Rechner eingeschaltet und verbunden ist, und seine Adresse.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source> did not answer the connection to port </source>
        <translation> antwortete nicht auf die Verbindung zu Port </translation>
    </message>
    <message>
        <source>. The machine is off, or a firewall drops the connection.</source>
        <translation>. Der Rechner ist ausgeschaltet, oder eine Firewall verwirft die Verbindung.</translation>
    </message>
    <message>
        <source>silent server</source>
        <translation>stummer Server</translation>
    </message>
    <message>
        <source>The server on </source>
        <translation>Der Server auf </translation>
    </message>
    <message>
        <source> took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation> nahm die Verbindung an und sendete nichts. Prüfen Sie, ob es ein Portserver (ser2net) ist und ob kein anderer Client den Port belegt.</translation>
    </message>
    <message>
        <source>not telnet</source>
        <translation>kein Telnet</translation>
    </message>
    <message>
        <source> sends plain bytes, not telnet: it is a raw port. Use </source>
        <translation> sendet reine Bytes, kein Telnet: es ist ein Raw-Port. Verwenden Sie </translation>
    </message>
    <message>
        <source>, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>, oder geben Sie dem Port telnet(rfc2217) in der Konfiguration von ser2net.</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <translation>kein RFC 2217</translation>
    </message>
    <message>
        <source> speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation> spricht Telnet, lässt dieses Programm aber die Leitung nicht einstellen (COM-PORT-OPTION). Geben Sie dem Port telnet(rfc2217) in der Konfiguration von ser2net.</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source> closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation> schloss die Verbindung sofort (er bedient nur einen Client zugleich oder gibt das Gerät noch frei): versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>flooding server</source>
        <translation>überflutender Server</translation>
    </message>
    <message>
        <source> sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation> sendet endlos Telnet-Befehle und liest die Antworten nicht: das ist kein Portserver, den dieses Programm verwenden kann. Prüfen Sie, was dort lauscht.</translation>
    </message>
    <message>
        <source> closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation> schloss die Verbindung. Ein anderer Client belegt vielleicht den Port: ser2net bedient nur einen zugleich.</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <translation>Leitungseinstellung abgelehnt</translation>
    </message>
    <message>
        <source>. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>. Prüfen Sie, ob das Gerät des Portservers mit 1200 bit/s, 8N1 laufen kann.</translation>
    </message>
    <message>
        <source>failed</source>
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
        <translation>%1, ein Programm, das bekanntermaßen serielle Ports belegt, läuft hier, und dieser Benutzer darf nicht sehen, welche Ports es hält: Es kann %2 belegen und die Antworten abfangen.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, Programme, die bekanntermaßen serielle Ports belegen, laufen hier, und dieser Benutzer darf nicht sehen, welche Ports sie halten: Eines davon kann %2 belegen und die Antworten abfangen.</translation>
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
        <translation>Um den Belegenden des Ports zu nennen, sehen Sie als Benutzer nach, der alle Prozesse sehen darf: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>Low-Latency nicht unterstützt</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>Low-Latency beim Öffnen angefordert</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>Latenz-Timer %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>Low-Latency an</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>Low-Latency aus</translation>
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
        <source>the X display </source>
        <translation>das X-Display </translation>
    </message>
    <message>
        <source>the Wayland display </source>
        <translation>das Wayland-Display </translation>
    </message>
    <message>
        <source> (WAYLAND_DISPLAY, the socket </source>
        <translation> (WAYLAND_DISPLAY, der Socket </translation>
    </message>
    <message>
        <source>the platform </source>
        <translation>die Plattform </translation>
    </message>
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
        <source>, one step down</source>
        <translation>, eine Stufe weniger</translation>
    </message>
    <message>
        <source>, one step up</source>
        <translation>, eine Stufe mehr</translation>
    </message>
    <message>
        <source> diagram</source>
        <translation> (Diagramm)</translation>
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
        <source>Communication failed

</source>
        <translation>Kommunikation fehlgeschlagen

</translation>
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

Wie ein Servo an einen USB-Seriell-Adapter angeschlossen wird und was eine stumme Leitung verrät: %2. An welchem Port das Servo hängt: dravin-cli scan fragt alle zugleich ab.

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
        <translation>Schnittstelle</translation>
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
        <translation>Aufruf: dravin [--trace FILE] [--demo]
Das Fenster des Servo-Einstellwerkzeugs. Mit --trace FILE schreibt jeder Austausch, was über die
serielle Leitung geht, nach FILE (eine reguläre oder eine neue Datei; - für die Standardfehlerausgabe):
Millisekunden seit dem Start, Richtung, die Bytes hexadezimal, das Echo getrennt von der Antwort des
Geräts. dravin-cli tut dasselbe auf der Kommandozeile. Exit-Status 1 für ein nicht erreichbares Display,
2 für einen Mitschnitt, der nicht geöffnet werden kann, 5 für einen, der nicht geschrieben werden konnte.
  --demo          mit einem simulierten Servo an COM1 laufen, nur für diesen Lauf, mit eigenen
                  Programmeinstellungen (die des Benutzers und seine Port-Verknüpfungen bleiben unverändert)
  --help, -h      dieser Text
  --version, -v   die Version
</translation>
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
</context>
</TS>
