<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: nie udało się zapisać rejestru &quot;%s&quot; (%s); zatrzymano przed następnym serwomechanizmem. Nie ma w nim wiersza ostatniego serwomechanizmu: zapisz go ręcznie albo wykonaj dla niego verify
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: port został zamknięty albo jego urządzenie zniknęło
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; ma inne kolumny niż rejestr partii dravin-cli; pozostawiono go bez zmian. Podaj nazwę nowego pliku albo rejestru zapisanego przez tę wersję
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; jest rejestrem innej wersji dravin-cli, z innymi kolumnami (%s); pozostawiono go bez zmian, aby żaden plik nie łączył dwóch układów. Rozpocznij nowy rejestr pod nową nazwą, np. --log %s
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
        <translation>dravin-cli: --log: nie można zapisać &quot;%s&quot;: %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>port: COM1–COM8 tak, jak nazywa je okno, ścieżka urządzenia, np. /dev/serial/by-id/usb-..., albo port na innej maszynie, rfc2217://HOST:PORT lub socket://HOST:PORT (domyślnie: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (domyślnie) albo controller, aby pracować przez sterownik uniwersalny</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>zapisz nastawy do FILE, zastępując go w całości (domyślnie: standardowe wyjście)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>nastawy jako jeden obiekt JSON zamiast ośmiu wierszy (scan: jeden obiekt na port, każdy w osobnym wierszu)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>nie odczytuj nastaw z powrotem po ich zapisaniu</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>zatrzymaj po N serwomechanizmach (domyślnie: do Ctrl-C)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>dopisuj wiersz na każdy serwomechanizm do tego rejestru produkcyjnego CSV (-: standardowe wyjście)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>jak długo linia musi milczeć, aby serwomechanizm uznać za zdjęty (domyślnie 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>nazwa stanowiska w każdym wierszu rejestru</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>nazwa operatora w każdym wierszu rejestru</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>numer partii w każdym wierszu rejestru</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>przypisz COMn do następującej po nim ścieżki urządzenia PATH (lub adresu zdalnego portu)</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>usuń przypisanie COMn</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>zapisuj do FILE każdy fragment na linii z jego czasem, oddzielając echo od odpowiedzi (-: standardowe wyjście błędów)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>czekaj na odpowiedź najwyżej MS (domyślnie 3000, scan 237; co najmniej 142 dla read, verify i scan, 150 dla program, erase i batch)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>nic nie wypisuj przy powodzeniu</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ten tekst</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>wersja programu</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>wypisz COM1–COM8 i obecne urządzenia szeregowe; przypisz port lub usuń przypisanie</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>znajdź port, do którego podłączony jest serwomechanizm: odpytaj wszystkie porty naraz i pokaż, co wróciło</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>odczytaj nastawy i zapisz je jako plik nastaw (lub JSON)</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>zaprogramuj nastawy z FILE (plik nastaw lub JSON, - dla standardowego wejścia) i odczytaj je z powrotem</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>przywróć serwomechanizmowi nastawy fabryczne i odczytaj je z powrotem</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>porównaj nastawy serwomechanizmu z FILE</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>pętla produkcyjna: czekaj na każdy serwomechanizm, zaprogramuj, sprawdź, zapisz w rejestrze, czekaj na zdjęcie</translation>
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
P to COM1–COM8 (tak, jak okno nazywa swoje porty), ścieżka urządzenia albo port szeregowy na
innej maszynie: rfc2217://HOST:PORT (linię ustawia ten program) lub socket://HOST:PORT
(linia pracuje tak, jak ustawił ją serwer); HOST to nazwa, adres IPv4 albo adres IPv6
w nawiasach kwadratowych. FILE to plik nastaw w postaci, w jakiej zapisuje go przycisk „Zapisz”
(przyjmowany jest też plik ustawień programu; jego dziewiąty wiersz jest pomijany) albo postać JSON,
którą zapisuje read (--json); - oznacza standardowe wejście lub wyjście. Wyjście, rejestr i zapis
przebiegu muszą być zwykłym plikiem albo nowym plikiem w istniejącym folderze, żadnym z plików
wejściowych polecenia i każdy osobnym plikiem; dowiązanie jest rozwijane.

Kod wyjścia: 0 wykonano; 1 urządzenie odpowiedziało błędnie albo verify znalazło różnicę;
2 błąd wywołania lub błędny plik; 3 nie można otworzyć portu; 4 brak odpowiedzi na czas;
5 nie udało się zapisać rejestru, przebiegu lub wyjścia; 128+N przerwano sygnałem N
(130 Ctrl-C, 143 SIGTERM). scan: 0 na którymś porcie odpowiedziało urządzenie; 3 nie dało się
odpytać żadnego portu (każdy jest zajęty, nieobecny, niedostępny albo nie jest linią szeregową); 4 nikt nie odpowiedział.
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Użycie: dravin-cli POLECENIE [OPCJE]

Polecenia:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help COMMAND: sposób użycia tego polecenia</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting: wartości nastaw, ich zakresy i wiersze pliku</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Opcje wszystkich poleceń:
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>Użycie: dravin-cli %1
%2.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Opcje:
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>Opcje wszystkich poleceń:
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
Spróbuj &apos;dravin-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>unknown command &apos;</source>
        <translation>nieznane polecenie &apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source> is not an option of </source>
        <translation> nie jest opcją polecenia </translation>
    </message>
    <message>
        <source> is given twice</source>
        <translation> podano dwukrotnie</translation>
    </message>
    <message>
        <source> needs a value, not an empty one</source>
        <translation> wymaga niepustej wartości</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind i --unbind podaje się pojedynczo</translation>
    </message>
    <message>
        <source>too many arguments for </source>
        <translation>za dużo argumentów dla polecenia </translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind wymaga ścieżki urządzenia po COMn</translation>
    </message>
    <message>
        <source> needs a set-up file (or - for standard input)</source>
        <translation> — potrzebny plik nastaw (lub - dla standardowego wejścia)</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port wymaga niepustej wartości</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan nie zapisuje przebiegu: zapisz przebieg na znalezionym porcie poleceniem read --trace</translation>
    </message>
    <message>
        <source> needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <translation> — potrzebny --port (COM1–COM8, ścieżka urządzenia, rfc2217://HOST:PORT lub socket://HOST:PORT) albo DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;</source>
        <translation>--target to servo albo controller, a nie &apos;</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count to liczba serwomechanizmów od 1 do 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle to liczba milisekund od 100 do 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: rejestr przechowuje każdy serwomechanizm w jednym wierszu tekstu UTF-8: podaj wartość bez podziałów wiersza, tabulatorów i innych znaków sterujących</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station, --operator i --lot są zapisywane w rejestrze: podaj --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout to liczba milisekund od %1 do 600000 (odpowiedź na %2 zajmuje na linii %3 ms, a serwomechanizm potrzebuje nieco więcej czasu, by odpowiedzieć)</translation>
    </message>
    <message>
        <source>dravin-cli: %s: %s%s
</source>
        <translation>dravin-cli: %s: %s%s
</translation>
    </message>
    <message>
        <source>reading the setting back: it was written, but it is not verified</source>
        <translation>odczyt nastaw z powrotem: zostały zapisane, ale nie są sprawdzone</translation>
    </message>
    <message>
        <source>written, but reading it back failed: </source>
        <translation>zapisano, ale odczyt z powrotem się nie powiódł: </translation>
    </message>
    <message>
        <source>dravin-cli: %s: %zu of %ld values differ after %s
</source>
        <translation>dravin-cli: %s: %zu z %ld wartości różni się po operacji „%s”
</translation>
    </message>
    <message>
        <source>: done and verified</source>
        <translation>: wykonano i sprawdzono</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>kasowanie</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>programowanie</translation>
    </message>
    <message>
        <source> the servo: its setting is unknown; verify it before it is used</source>
        <translation> serwomechanizmu: jego nastawy są nieznane; sprawdź je (verify) przed użyciem</translation>
    </message>
    <message>
        <source>: acknowledged by the servo (not verified)</source>
        <translation>: potwierdzone przez serwomechanizm (nie sprawdzono)</translation>
    </message>
    <message>
        <source>reading the setting; nothing was written</source>
        <translation>odczyt nastaw; nic nie zapisano</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>waiting for the universal controller; nothing was handed to it</source>
        <translation>oczekiwanie na sterownik uniwersalny; nic mu nie przekazano</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: przekazano do sterownika uniwersalnego; nie da się z niego odczytać nastaw z powrotem, więc nie są sprawdzone</translation>
    </message>
    <message>
        <source>reading the setting</source>
        <translation>odczyt nastaw</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: serwomechanizm ma nastawy z pliku</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s: porty to COM1–COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: brak folderu na przypisania portów: ten użytkownik nie może zapisywać w folderze programu, a nie ustawiono ani XDG_CONFIG_HOME, ani HOME
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d pozostaje %s: to przypisanie ma pierwszeństwo przed %s, a jego folderu ten użytkownik nie może zmienić; usuń je tam jako jego właściciel
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s nie jest dowiązaniem; pozostawiono bez zmian
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: nie można usunąć %s: %s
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
        <translation>dravin-cli: ports: nie można utworzyć dowiązania %s: %s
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
        <translation>dravin-cli: --port %s: porty to COM1–COM8, ścieżka urządzenia, rfc2217://HOST:PORT lub socket://HOST:PORT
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
        <translation>otwieranie portu; nic nie wysłano</translation>
    </message>
    <message>
        <source>dravin-cli: %s cannot be opened (%s)
%s
</source>
        <translation>dravin-cli: nie można otworzyć %s (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: %s: stopped by SIG%s while %s
</source>
        <translation>dravin-cli: %s: przerwano sygnałem SIG%s w trakcie operacji: %s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: nie udało się zapisać przebiegu %s: %s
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
        <translation>dravin-cli: nie można pisać na standardowe wyjście: %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>zgodny</translation>
    </message>
    <message>
        <source>pass (</source>
        <translation>zgodny (</translation>
    </message>
    <message>
        <source>FAIL: </source>
        <translation>NIEZGODNY: </translation>
    </message>
    <message>
        <source>interrupted: </source>
        <translation>przerwano: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>servo </source>
        <translation>serwomechanizm </translation>
    </message>
    <message>
        <source>waiting for </source>
        <translation>oczekiwanie: </translation>
    </message>
    <message>
        <source> (Ctrl-C ends)</source>
        <translation> (Ctrl-C kończy)</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: jego odpowiedzi wciąż przychodzą uszkodzone (%s): sprawdź złącze i zasilanie serwomechanizmu albo go zdejmij; nadal czekam na pełną odpowiedź
</translation>
    </message>
    <message>
        <source>programming </source>
        <translation>programowanie: </translation>
    </message>
    <message>
        <source>take </source>
        <translation>zdejmij </translation>
    </message>
    <message>
        <source> off the line</source>
        <translation> z linii</translation>
    </message>
    <message>
        <source>stopped after %d%s
</source>
        <translation>zatrzymano po %d%s
</translation>
    </message>
    <message>
        <source>%d passed, %d failed%s
</source>
        <translation>zgodne: %d, niezgodne: %d%s
</translation>
    </message>
    <message>
        <source> interrupted</source>
        <translation> przerwano</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d: %s; teraz to %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>przypisanie usunięte</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>nie było przypisania</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s; dowiązanie: %s)
</translation>
    </message>
    <message>
        <source> (assigned automatically)</source>
        <translation> (przypisany automatycznie)</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
Obecne urządzenia szeregowe:
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>brak (nie podłączono żadnego adaptera USB-szeregowego)
</translation>
    </message>
    <message>
        <source> at once</source>
        <translation> naraz</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Brak portu do odpytania: każdy jest zajęty, nieobecny, niedostępny albo nie jest linią szeregową.</translation>
    </message>
    <message>
        <source>Probing </source>
        <translation>Odpytywanie </translation>
    </message>
    <message>
        <source>: a Read request each, </source>
        <translation>: po jednym żądaniu odczytu na każdy, </translation>
    </message>
    <message>
        <source> ms for the answer.</source>
        <translation> ms na odpowiedź.</translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation>Nasłuch na </translation>
    </message>
    <message>
        <source> for the universal controller&apos;s frame, </source>
        <translation> w oczekiwaniu na ramkę sterownika uniwersalnego, </translation>
    </message>
    <message>
        <source>probing the ports</source>
        <translation>odpytywanie portów</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>rejestr</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>wyjście</translation>
    </message>
    <message>
        <source> (no UART behind this built-in port)</source>
        <translation> (za tym wbudowanym portem nie ma układu UART)</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>odpowiedział serwomechanizm</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>odpowiedział sterownik uniwersalny</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s: odpowiada serwomechanizm z ustawieniem, które ten miał wcześniej lub na które go zaprogramowano; ponieważ ustawienia tego nie udało się odczytać ponownie, uznano go za ten sam i nie jest programowany. Jeśli to inny serwomechanizm, zdejmij go i załóż ponownie
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: odpowiada tak wolno, że jego odpowiedzi nachodzą na następne zapytanie; na każdą odpowiedź czeka się dłużej, aż jedna nadejdzie w całości
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: serwomechanizm na linii ma właśnie zaprogramowane ustawienie i wrócił w ciągu 2 s: uznano go za ostatni serwomechanizm założony ponownie, więc nie jest programowany drugi raz; zdejmij go
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; kończył się uciętym wierszem (przerwane działanie lub zapełniony dysk); jego ostatnie bajty (%lld) przeniesiono do &quot;%s&quot;, a rejestr jest kontynuowany od ostatniego pełnego wiersza
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>inny program trzyma go zablokowanym od 10 s</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>uciętego wiersza z jego końca nie udało się zachować obok</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>port wymieniony jako wolny</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1: w pliku %2, w serwomechanizmie %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1: zapisano %2, w serwomechanizmie %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1: ustawienie fabryczne %2, w serwomechanizmie %3</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>Port jest już otwarty</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Nie udało się otworzyć portu</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Nie udało się utworzyć wątku nadawczego</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Nie udało się utworzyć wątku odbiorczego</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Błąd przy ustawianiu prędkości transmisji</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Błąd przy ustawianiu liczby bitów danych</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Błąd przy ustawianiu kontroli parzystości</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Błąd przy ustawianiu liczby bitów stopu</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Nie udało się ustawić sterowania przepływem</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Nie udało się ustawić limitu czasu transmisji</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Błąd przy ustawianiu znaku XON</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Błąd przy ustawianiu znaku XOFF</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Nie udało się przygotować buforów portu</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin — nastawy serwomechanizmów</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>Program do nastaw serwomechanizmów</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>Odczyt, edycja, programowanie i kasowanie nastaw programowalnego serwomechanizmu przez łącze szeregowe</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>Odczyt, edycja, programowanie i kasowanie nastaw programowalnego serwomechanizmu</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the servo</source>
        <translation>serwomechanizm</translation>
    </message>
    <message>
        <source>the universal controller</source>
        <translation>sterownik uniwersalny</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>odczytu</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>programowania</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>kasowania</translation>
    </message>
    <message>
        <source>press Retry</source>
        <translation>naciśnij „Ponów”</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>uruchom polecenie ponownie</translation>
    </message>
    <message>
        <source> did not answer within </source>
        <translation> nie odpowiedział w ciągu </translation>
    </message>
    <message>
        <source> ms on </source>
        <translation> ms na porcie </translation>
    </message>
    <message>
        <source>.
Check the cable, </source>
        <translation>.
Sprawdź kabel i zasilanie (urządzenie: </translation>
    </message>
    <message>
        <source>&apos;s power supply, and that </source>
        <translation>), a także to, czy </translation>
    </message>
    <message>
        <source> is the port it is on.</source>
        <translation> jest portem, do którego jest podłączony.</translation>
    </message>
    <message>
        <source>Nothing came back on </source>
        <translation>Na porcie </translation>
    </message>
    <message>
        <source> within </source>
        <translation> w ciągu </translation>
    </message>
    <message>
        <source> ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, </source>
        <translation> ms nic nie wróciło, nawet echo żądania.
TX i RX adaptera nie łączą się na linii sygnałowej serwomechanizmu, </translation>
    </message>
    <message>
        <source> is not the adapter&apos;s port, or the adapter does not work: see the wiring page (</source>
        <translation> nie jest portem adaptera albo adapter nie działa: zobacz stronę o podłączeniu (</translation>
    </message>
    <message>
        <source>); dravin-cli scan finds the port the servo is on.</source>
        <translation>); dravin-cli scan znajduje port, do którego podłączony jest serwomechanizm.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on </source>
        <translation>Tylko echo żądania wróciło na porcie </translation>
    </message>
    <message>
        <source>: the adapter and the line work, but the servo did not answer within </source>
        <translation>: adapter i linia działają, ale serwomechanizm nie odpowiedział w ciągu </translation>
    </message>
    <message>
        <source> ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <translation> ms.
Sprawdź zasilanie serwomechanizmu i czy jego złącze jest dobrze osadzone; dravin-cli scan znajduje port, na którym odpowiada serwomechanizm.</translation>
    </message>
    <message>
        <source>, and nothing more</source>
        <translation>, i nic więcej</translation>
    </message>
    <message>
        <source> bytes, no answer)</source>
        <translation> bajtów, brak odpowiedzi)</translation>
    </message>
    <message>
        <source>.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to </source>
        <translation>.
To zakłócenia na linii albo drugie urządzenie na niej: sprawdź kabel i upewnij się, że nic innego nie jest podłączone do </translation>
    </message>
    <message>
        <source>The answer on </source>
        <translation>Odpowiedź na porcie </translation>
    </message>
    <message>
        <source> holds a value out of its range</source>
        <translation> zawiera wartość spoza zakresu</translation>
    </message>
    <message>
        <source> is </source>
        <translation> = </translation>
    </message>
    <message>
        <source>, but must be </source>
        <translation>, a musi wynosić od </translation>
    </message>
    <message>
        <source> to </source>
        <translation> do </translation>
    </message>
    <message>
        <source>.
The setting in </source>
        <translation>.
Nastawy mogą być uszkodzone. Urządzenie: </translation>
    </message>
    <message>
        <source> may be damaged: Program a setting of yours into it.</source>
        <translation> — zaprogramuj w nim własne nastawy.</translation>
    </message>
    <message>
        <source> on </source>
        <translation> na porcie </translation>
    </message>
    <message>
        <source> sent an erase frame, not a setting.</source>
        <translation> wysłał ramkę kasowania, a nie nastawy.</translation>
    </message>
    <message>
        <source> asked for something other than the setting.</source>
        <translation> zażądał czegoś innego niż nastawy.</translation>
    </message>
    <message>
        <source>
Check what the universal controller is set to do, then </source>
        <translation>
Sprawdź, co ma robić sterownik uniwersalny, a następnie </translation>
    </message>
    <message>
        <source> did not acknowledge the </source>
        <translation> nie potwierdził polecenia </translation>
    </message>
    <message>
        <source>; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>; jeśli znów odmówi, sprawdź zasilanie serwomechanizmu.</translation>
    </message>
    <message>
        <source>&apos;s answer on </source>
        <translation>: odpowiedź na porcie </translation>
    </message>
    <message>
        <source> was still coming in when the </source>
        <translation> wciąż napływała, gdy upłynął limit czasu </translation>
    </message>
    <message>
        <source> ms time-out ran out (</source>
        <translation> ms (</translation>
    </message>
    <message>
        <source> bytes by then): it answers slowly.
Check its power supply</source>
        <translation> bajtów do tej chwili): urządzenie odpowiada powoli.
Sprawdź jego zasilanie</translation>
    </message>
    <message>
        <source>, then press Retry.</source>
        <translation>, a następnie naciśnij „Ponów”.</translation>
    </message>
    <message>
        <source>; a longer --timeout waits for it.</source>
        <translation>; dłuższy --timeout pozwoli na nią poczekać.</translation>
    </message>
    <message>
        <source>
The </source>
        <translation>
Ramka </translation>
    </message>
    <message>
        <source> frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation> została już wysłana: nastawy serwomechanizmu są nieznane, dopóki nie zostaną odczytane.</translation>
    </message>
    <message>
        <source>
Once the device is back, </source>
        <translation>
Gdy urządzenie wróci, </translation>
    </message>
    <message>
        <source>Retry opens the port again.</source>
        <translation>przycisk „Ponów” ponownie otworzy port.</translation>
    </message>
    <message>
        <source>run the command again.</source>
        <translation>uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>: the line was lost before the answer was sent; the universal controller did not get </source>
        <translation>: linia została utracona przed wysłaniem odpowiedzi; sterownik uniwersalny nie otrzymał </translation>
    </message>
    <message>
        <source>the acknowledge of its setting.</source>
        <translation>potwierdzenia swoich nastaw.</translation>
    </message>
    <message>
        <source>the setting.</source>
        <translation>nastaw.</translation>
    </message>
    <message>
        <source> closed, or its device went away.</source>
        <translation> został zamknięty albo jego urządzenie zniknęło.</translation>
    </message>
    <message>
        <source> was cut short or ran on (</source>
        <translation> została ucięta lub jest za długa (</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> bajtów)</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on </source>
        <translation>Na porcie </translation>
    </message>
    <message>
        <source> where its echo belongs</source>
        <translation> w miejscu echa żądania wróciły inne bajty</translation>
    </message>
    <message>
        <source>.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to </source>
        <translation>.
To zakłócenia, zła prędkość linii albo drugie urządzenie na linii: sprawdź przewód masy i upewnij się, że nic innego nie jest podłączone do </translation>
    </message>
    <message>
        <source>A whole answer came back on </source>
        <translation>Pełna odpowiedź wróciła na porcie </translation>
    </message>
    <message>
        <source>, but it does not start with the echo of the request</source>
        <translation>, ale nie zaczyna się od echa żądania</translation>
    </message>
    <message>
        <source> with a wrong checksum</source>
        <translation> z błędną sumą kontrolną</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>przyjęto</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>port został zamknięty albo jego urządzenie zniknęło</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>nic nie wróciło</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>odpowiedź ucięta lub za długa</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>powolna odpowiedź, wciąż napływająca, gdy upłynął limit czasu</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>w miejscu echa żądania wróciły inne bajty</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>nic nie wróciło, nawet echo: sprawdź podłączenie i port</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>wróciło tylko echo: sprawdź zasilanie i złącze serwomechanizmu</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>błędna suma kontrolna: zakłócenia na linii albo drugie urządzenie na niej</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>wartość spoza zakresu</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>urządzenie odrzuciło żądanie</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>linia została utracona przed wysłaniem odpowiedzi</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>nieoczekiwana odpowiedź</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>port został zamknięty albo jego urządzenie zniknęło</translation>
    </message>
    <message>
        <source> after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation> po wysłaniu ramki programowania: nastawy serwomechanizmu są nieznane, dopóki nie zostaną odczytane</translation>
    </message>
    <message>
        <source>no answer within </source>
        <translation>brak odpowiedzi w ciągu </translation>
    </message>
    <message>
        <source> ms: </source>
        <translation> ms: </translation>
    </message>
    <message>
        <source>a slow answer: </source>
        <translation>powolna odpowiedź: </translation>
    </message>
    <message>
        <source> bytes by the time-out of </source>
        <translation> bajtów do upływu limitu czasu </translation>
    </message>
    <message>
        <source> ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <translation> ms, a kolejne wciąż napływają (urządzenie odpowiada powoli: sprawdź jego zasilanie; dłuższy --timeout na nie poczeka)</translation>
    </message>
    <message>
        <source>the device answered wrongly: </source>
        <translation>urządzenie odpowiedziało błędnie: </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>Nie można zapisać ustawień programu: ani XDG_CONFIG_HOME, ani HOME nie wskazuje dla nich folderu.</translation>
    </message>
    <message>
        <source>, line </source>
        <translation>, wiersz </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <translation>&quot;%1&quot;%2: %3.
Nic nie wczytano: nastawy pozostały bez zmian.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Pliki tekstowe|*.txt|Wszystkie pliki|*.*</translation>
    </message>
    <message>
        <source>the end points </source>
        <translation>punkty końcowe </translation>
    </message>
    <message>
        <source> are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <translation> nie odpowiadają żadnemu krokowi ograniczenia (1700 + 10 x krok i 1300 - 10 x krok)</translation>
    </message>
    <message>
        <source> is missing</source>
        <translation> — brak wartości</translation>
    </message>
    <message>
        <source> is not a number: &quot;</source>
        <translation> nie jest liczbą: &quot;</translation>
    </message>
    <message>
        <source> is outside </source>
        <translation> poza zakresem od </translation>
    </message>
    <message>
        <source> to </source>
        <translation> do </translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Nie można zapisać pliku</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); </source>
        <translation>To nie jest zwykły plik (folder, urządzenie ani potok nie mogą przechowywać nastaw); </translation>
    </message>
    <message>
        <source>save under another name.</source>
        <translation>zapisz pod inną nazwą.</translation>
    </message>
    <message>
        <source>; it may now hold parts of both the old and the new settings.</source>
        <translation>; może teraz zawierać części zarówno starych, jak i nowych nastaw.</translation>
    </message>
    <message>
        <source>choose a text file.</source>
        <translation>wybierz plik tekstowy.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than </source>
        <translation>Jest za duży, by zawierać nastawy: większy niż </translation>
    </message>
    <message>
        <source> KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <translation> KiB, a nastawy zajmują kilkadziesiąt bajtów; wybierz plik zapisany przez ten program.</translation>
    </message>
    <message>
        <source> is also an input of this command; give another file name.</source>
        <translation> jest też plikiem wejściowym tego polecenia; podaj inną nazwę pliku.</translation>
    </message>
    <message>
        <source> is also </source>
        <translation> służy też jako </translation>
    </message>
    <message>
        <source> of this command; give each output a file of its own.</source>
        <translation> tego polecenia; każde wyjście musi mieć własny plik.</translation>
    </message>
    <message>
        <source> is a folder; give a file name.</source>
        <translation> to folder; podaj nazwę pliku.</translation>
    </message>
    <message>
        <source> is a device, a pipe or a socket, not a file; give a file name.</source>
        <translation> to urządzenie, potok lub gniazdo, a nie plik; podaj nazwę pliku.</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>pusta nazwa pliku; podaj nazwę pliku.</translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>nie można zapisać </translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: folder </translation>
    </message>
    <message>
        <source> does not exist.</source>
        <translation> nie istnieje.</translation>
    </message>
    <message>
        <source> is not a folder; give a file in a folder.</source>
        <translation> nie jest folderem; podaj plik w folderze.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>cannot make </source>
        <translation>nie można utworzyć </translation>
    </message>
    <message>
        <source>cannot read </source>
        <translation>nie można odczytać </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>Rozciągnięcie impulsu</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>Ustawia podtrzymanie charakterystyki</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  od 1 (nisko) do 3 (wysoko)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>Ustawia prędkość ruchu</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Siła początkowa</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>Ustawia początkową reakcję serwomechanizmu</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  od 1 (nisko) do 10 (wysoko)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Strefa martwa</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>Ustawia szerokość strefy neutralnej</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  od 1 (min.) do 5 (maks.)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>Ustawia charakterystykę hamowania przy zatrzymaniu</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Czas ochrony</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>Ustawia czas do przejścia w tryb<byte value="xd"/>
 awaryjny</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    od 1 (min.) do 10 (maks.)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Ograniczenie</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>Ustawia ograniczenie kąta pracy</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  od 1 (min.) do 50 (maks.)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【Odczytaj】<byte value="xd"/>
 Odczyt danych z urządzenia</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【Zaprogramuj】<byte value="xd"/>
 Zapis danych do urządzenia</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【Skasuj】<byte value="xd"/>
 Przywrócenie nastaw fabrycznych</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【Wczytaj】<byte value="xd"/>
 Wczytanie pliku nastaw</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【Zapisz】<byte value="xd"/>
 Zapis pliku nastaw</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【Zakończ】<byte value="xd"/>
 Zakończenie programu</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【Port】<byte value="xd"/>
 Wybór numeru portu</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Urządzenie】<byte value="xd"/>
 Wybór urządzenia</translation>
    </message>
    <message>
        <source>How much the servo keeps up its characteristic: at a higher level the diagram&apos;s curve holds its top for longer. Higher is more. Range 1 to 3, factory value 1.</source>
        <translation>W jakim stopniu serwo podtrzymuje swoją charakterystykę: na wyższym poziomie krzywa na wykresie dłużej utrzymuje swój szczyt. Wyższa wartość to więcej. Zakres od 1 do 3, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>Jak szybko porusza się serwo. Wyższa wartość to szybciej. Zakres od 1 do 3, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>Jak silnie serwo reaguje na początku ruchu. Wyższa wartość to silniej. Zakres od 1 do 10, wartość fabryczna 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>Szerokość strefy neutralnej: pasma wokół środka, w którym serwo nie reaguje. Wyższa wartość to szersza strefa. Zakres od 1 do 5, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>Jak serwo hamuje przy zatrzymaniu: przy 1 przechodzi nieco za punkt zatrzymania i wraca, przy 2 zatrzymuje się bez przejścia. Wyższa wartość to mocniejsze hamowanie. Zakres od 1 do 2, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How long the servo waits before it starts its fail-safe operation. Higher is longer. Range 1 to 10, factory value 5.</source>
        <translation>Jak długo serwo czeka, zanim rozpocznie działanie awaryjne (fail-safe). Wyższa wartość to dłużej. Zakres od 1 do 10, wartość fabryczna 5.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Jak daleko serwo może obrócić się w każdą stronę od środka: granica kąta pracy, która ustala oba punkty krańcowe, Górną granicę i Dolną granicę. Wyższa wartość to szerszy kąt. Zakres od 0 do 50, wartość fabryczna 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>Górny koniec kąta pracy, ustalany przez Ograniczenie: 1700 plus 10 na każdy krok Ograniczenia, tyle samo powyżej środka 1500, ile Dolna granica leży poniżej. Wyższa wartość to szerszy kąt. Zakres od 1700 do 2200, wartość fabryczna 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>Dolny koniec kąta pracy, ustalany przez Ograniczenie: 1300 minus 10 na każdy krok Ograniczenia, tyle samo poniżej środka 1500, ile Górna granica leży powyżej. Niższa wartość to szerszy kąt. Zakres od 800 do 1300, wartość fabryczna 1000.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source> was found, but the program could not start a thread for it: %1. Close other programs and choose the port again.</source>
        <translation> został znaleziony, ale program nie mógł uruchomić dla niego wątku: %1. Zamknij inne programy i wybierz port ponownie.</translation>
    </message>
    <message>
        <source> was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %1.</source>
        <translation> został znaleziony, ale jego sterownik odrzucił ustawienie linii (1200 bit/s, 8 bitów danych, bez parzystości, jeden bit stopu): %1.</translation>
    </message>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1: port otwarty</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 nie istnieje</translation>
    </message>
    <message>
        <source>: checking…</source>
        <translation>: sprawdzanie…</translation>
    </message>
    <message>
        <source>A USB serial adapter (</source>
        <translation>Adapter USB-szeregowy (</translation>
    </message>
    <message>
        <source>) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <translation>) jest podłączony, ale nie ma urządzenia szeregowego: prawdopodobnie przejął go brltty, sterownik monitora brajlowskiego.
Jeśli nie używasz monitora brajlowskiego, usuń brltty i podłącz adapter ponownie: sudo apt remove brltty</translation>
    </message>
    <message>
        <source> does not exist</source>
        <translation> nie istnieje</translation>
    </message>
    <message>
        <source> (it is a link to </source>
        <translation> (to dowiązanie do </translation>
    </message>
    <message>
        <source>, which is not there)</source>
        <translation>, a tego nie ma)</translation>
    </message>
    <message>
        <source>.
Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>.
Czy adapter jest podłączony? Podłączony adapter dostaje własny numer COM: otwórz listę portów i wybierz numer, którego podpowiedź go wymienia (`dravin-cli ports` też je wypisuje).</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>You may not use </source>
        <translation>Nie masz uprawnień do </translation>
    </message>
    <message>
        <source> (it belongs to the group </source>
        <translation> (należy do grupy </translation>
    </message>
    <message>
        <source>).
Join that group: sudo usermod -aG </source>
        <translation>).
Dołącz do tej grupy: sudo usermod -aG </translation>
    </message>
    <message>
        <source> $USER, then log out and in again.</source>
        <translation> $USER, a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>: no group you could join may use it (group </source>
        <translation>: żadna grupa, do której możesz dołączyć, nie ma do niego dostępu (grupa </translation>
    </message>
    <message>
        <source>, mode </source>
        <translation>, tryb </translation>
    </message>
    <message>
        <source>).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;</source>
        <translation>).
Przekaż go grupie dialout regułą udev, np. KERNEL==&quot;</translation>
    </message>
    <message>
        <source>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <translation>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; w /etc/udev/rules.d/50-serial.rules, a następnie dołącz do tej grupy: sudo usermod -aG dialout $USER, wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>zajęty</translation>
    </message>
    <message>
        <source> is in use by </source>
        <translation> jest używany przez </translation>
    </message>
    <message>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <source>.
End that program, or choose another port.</source>
        <translation>.
Zakończ ten program albo wybierz inny port.</translation>
    </message>
    <message>
        <source> names the built-in serial port </source>
        <translation> wskazuje wbudowany port szeregowy </translation>
    </message>
    <message>
        <source>, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <translation>, ale takiego portu nie ma (jądro nie znalazło za nim układu UART).
Wybierz zamiast niego port adaptera USB: `dravin-cli ports` wypisuje obecne urządzenia szeregowe.</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>to nie urządzenie szeregowe</translation>
    </message>
    <message>
        <source> is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <translation> nie jest urządzeniem szeregowym. Wybierz urządzenie adaptera, na przykład ścieżkę /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> — nie można otworzyć: </translation>
    </message>
    <message>
        <source>. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <translation>. Sterownik mógł odrzucić ustawienia linii (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>błędny adres</translation>
    </message>
    <message>
        <source>. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>. Zdalny port to rfc2217://HOST:PORT lub socket://HOST:PORT.</translation>
    </message>
    <message>
        <source> port </source>
        <translation> na porcie </translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>nie znaleziono hosta</translation>
    </message>
    <message>
        <source>No name server knows </source>
        <translation>Żaden serwer nazw nie zna </translation>
    </message>
    <message>
        <source>. Check the name, or give the machine&apos;s IP address.</source>
        <translation>. Sprawdź nazwę albo podaj adres IP maszyny.</translation>
    </message>
    <message>
        <source>name server silent</source>
        <translation>serwer nazw milczy</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of </source>
        <translation>Serwer nazw nie odpowiedział na zapytanie o </translation>
    </message>
    <message>
        <source>. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>. Sprawdź połączenie sieciowe i serwer nazw albo podaj adres IP maszyny.</translation>
    </message>
    <message>
        <source>name server failed</source>
        <translation>błąd serwera nazw</translation>
    </message>
    <message>
        <source>The name server failed to look up </source>
        <translation>Serwer nazw nie zdołał odnaleźć </translation>
    </message>
    <message>
        <source>. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>. Sprawdź serwer nazw albo podaj adres IP maszyny.</translation>
    </message>
    <message>
        <source>no such interface</source>
        <translation>brak takiego interfejsu</translation>
    </message>
    <message>
        <source>This machine has no network interface </source>
        <translation>Ta maszyna nie ma interfejsu sieciowego </translation>
    </message>
    <message>
        <source> for </source>
        <translation> dla </translation>
    </message>
    <message>
        <source>. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>. `ip -6 address` wypisuje interfejsy i ich adresy łącza lokalnego (link-local).</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source> refused the connection on port </source>
        <translation> odrzucił połączenie na porcie </translation>
    </message>
    <message>
        <source>: no port server listens there. Check that ser2net runs on </source>
        <translation>: nie nasłuchuje tam żaden serwer portów. Sprawdź, czy ser2net działa na </translation>
    </message>
    <message>
        <source> and that its configuration has this port.</source>
        <translation> i czy jego konfiguracja zawiera ten port.</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>brak trasy</translation>
    </message>
    <message>
        <source>The network has no way to </source>
        <translation>Sieć nie ma drogi do </translation>
    </message>
    <message>
        <source>. Check that the machine is on and connected, and its address.</source>
        <translation>. Sprawdź, czy maszyna jest włączona i podłączona, oraz jej adres.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source> did not answer the connection to port </source>
        <translation> nie odpowiedział na połączenie z portem </translation>
    </message>
    <message>
        <source>. The machine is off, or a firewall drops the connection.</source>
        <translation>. Maszyna jest wyłączona albo zapora sieciowa odrzuca połączenie.</translation>
    </message>
    <message>
        <source>silent server</source>
        <translation>milczący serwer</translation>
    </message>
    <message>
        <source>The server on </source>
        <translation>Serwer </translation>
    </message>
    <message>
        <source> took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation> przyjął połączenie i nic nie powiedział. Sprawdź, czy to serwer portów (ser2net) i czy żaden inny klient nie zajmuje portu.</translation>
    </message>
    <message>
        <source>not telnet</source>
        <translation>nie telnet</translation>
    </message>
    <message>
        <source> sends plain bytes, not telnet: it is a raw port. Use </source>
        <translation> wysyła zwykłe bajty, nie telnet: to port surowy (raw). Użyj </translation>
    </message>
    <message>
        <source>, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>, albo nadaj portowi telnet(rfc2217) w konfiguracji ser2net.</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <translation>brak RFC 2217</translation>
    </message>
    <message>
        <source> speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation> obsługuje telnet, ale nie pozwala temu programowi ustawić linii (COM-PORT-OPTION). Nadaj portowi telnet(rfc2217) w konfiguracji ser2net.</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>połączenie zamknięte</translation>
    </message>
    <message>
        <source> closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation> od razu zamknął połączenie (obsługuje jednego klienta naraz albo wciąż zwalnia urządzenie): spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>flooding server</source>
        <translation>zalew poleceń telnet</translation>
    </message>
    <message>
        <source> sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation> bez końca wysyła polecenia telnet i nie czyta odpowiedzi: to nie jest serwer portów, którego ten program może użyć. Sprawdź, co tam nasłuchuje.</translation>
    </message>
    <message>
        <source> closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation> zamknął połączenie. Port może zajmować inny klient: ser2net obsługuje jednego naraz.</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <translation>ustawienia linii odrzucone</translation>
    </message>
    <message>
        <source>. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>. Sprawdź, czy urządzenie serwera portów może pracować z 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>free</source>
        <translation>wolny</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>otwarty tutaj</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>Nie udało się otworzyć COM%1: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>/proc ukrywa tutaj procesy innych użytkowników (hidepid), więc program innego użytkownika może niezauważenie zajmować %1 i przejmować odpowiedzi.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Działają tu procesy, których otwartych plików ten użytkownik nie może zobaczyć (np. innego użytkownika): jeden z nich może zajmować %1 i przejmować odpowiedzi.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>%1, program znany z zajmowania portów szeregowych, działa tutaj, a ten użytkownik nie może zobaczyć, które porty zajmuje: może zajmować %2 i przejmować odpowiedzi.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, programy znane z zajmowania portów szeregowych, działają tutaj, a ten użytkownik nie może zobaczyć, które porty zajmują: jeden z nich może zajmować %2 i przejmować odpowiedzi.</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>Jeśli nic tu go nie potrzebuje, zatrzymaj go: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>Jeśli nic tu ich nie potrzebuje, zatrzymaj je: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>Aby poznać program zajmujący port, sprawdź jako użytkownik, który widzi wszystkie procesy: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>niskie opóźnienie nieobsługiwane</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>niskie opóźnienie żądane przy otwarciu</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>licznik opóźnienia %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>niskie opóźnienie włączone</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>niskie opóźnienie wyłączone</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>Odczyt zakończony</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>zakończono</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>Sprawdź podłączenie kabla i zasilanie serwomechanizmu</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>Sprawdź podłączenie kabla i zasilanie sterownika uniwersalnego</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>Rozciąg. impulsu</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Siła początkowa</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Strefa martwa</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Czas ochrony</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Ograniczenie</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>Górna granica</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>Dolna granica</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>the X display </source>
        <translation>ekran X </translation>
    </message>
    <message>
        <source>the Wayland display </source>
        <translation>ekran Wayland </translation>
    </message>
    <message>
        <source> (WAYLAND_DISPLAY, the socket </source>
        <translation> (WAYLAND_DISPLAY, gniazdo </translation>
    </message>
    <message>
        <source>the platform </source>
        <translation>platforma </translation>
    </message>
    <message>
        <source>no display</source>
        <translation>brak ekranu</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s: brak dostępu: %s.
Uruchom program w sesji pulpitu, wskaż w DISPLAY działający serwer X albo w WAYLAND_DISPLAY działający kompozytor Wayland, albo uruchom go na wirtualnym serwerze X: xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>, one step down</source>
        <translation>, o krok w dół</translation>
    </message>
    <message>
        <source>, one step up</source>
        <translation>, o krok w górę</translation>
    </message>
    <message>
        <source> diagram</source>
        <translation> — diagram</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>Przygotuj<byte value="xd"/>
sterownik uniwersalny</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Communication failed

</source>
        <translation>Błąd komunikacji

</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>Sterownik uniwersalny<byte value="xd"/>
nie wykonuje kasowania</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>„Odczytaj” pobiera nastawy z serwomechanizmu (lub ze sterownika uniwersalnego wybranego w grupie „Urządzenie”), „Zaprogramuj” zapisuje do niego nastawy z okna, „Skasuj” przywraca serwomechanizmowi nastawy fabryczne.
„Nr portu” wybiera port; podpowiedź każdej pozycji wymienia urządzenie za nią.

Klawisze: Tab przechodzi między elementami, Spacja naciska przycisk, Ctrl+O wczytuje plik nastaw, Ctrl+S go zapisuje, F1 pokazuje to okno.

Jak podłączyć serwomechanizm do adaptera USB-szeregowego i co oznacza milcząca linia: %2. Na którym porcie jest serwomechanizm: dravin-cli scan odpytuje wszystkie porty naraz.

Nastawy i wybrany port są przechowywane w %1.</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>brak pliku (nie ustawiono ani XDG_CONFIG_HOME, ani HOME)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>Nastawy serwomechanizmu V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastawy</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>Nr portu</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Zaprogramuj</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Skasuj</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Serwo</translation>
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
        <translation>Użycie: dravin [--trace FILE] [--demo]
Okno programu do nastaw serwomechanizmów. Z --trace FILE każda wymiana zapisuje do FILE to, co
przechodzi przez linię szeregową (zwykły plik albo nowy; - oznacza standardowe wyjście błędów):
milisekundy od startu, kierunek, bajty szesnastkowo, echo oddzielone od odpowiedzi urządzenia.
dravin-cli robi to samo w wierszu poleceń. Kod wyjścia 1, gdy ekran jest nieosiągalny, 2, gdy
nie można otworzyć zapisu przebiegu, 5, gdy nie udało się go zapisać.
  --demo          praca z symulowanym serwomechanizmem na COM1, tylko w tym uruchomieniu, z własnymi
                  ustawieniami (ustawienia użytkownika i przypisania portów pozostają bez zmian)
  --help, -h      ten tekst
  --version, -v   wersja programu
</translation>
    </message>
    <message>
        <source>dravin: unknown option %s
%s</source>
        <translation>dravin: nieznana opcja %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace wymaga nazwy pliku
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace podano dwukrotnie
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: nie udało się zapisać przebiegu %s: %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: nie znaleziono ekranu (zmienna DISPLAY nie jest ustawiona); uruchom program przez xvfb-run, np.: xvfb-run -a %s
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
        <translation>dravin: demo: symulowany serwomechanizm na COM1 (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>symulowany serwomechanizm (dravin-servo-sim) nie jest zainstalowany obok programu</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>brak folderu na demonstrację: %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 nie uruchomił się: %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 nie wypisał żadnego wiersza</translation>
    </message>
</context>
</TS>
