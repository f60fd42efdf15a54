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
        <translation>dravin-cli: --log: &quot;%s&quot; ma inne kolumny niż rejestr produkcyjny dravin-cli; pozostawiono go bez zmian. Podaj nazwę nowego pliku albo rejestru zapisanego przez tę wersję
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
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Użycie: dravin-cli POLECENIE [OPCJE]

Polecenia:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help POLECENIE: sposób użycia tego polecenia</translation>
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
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind i --unbind podaje się pojedynczo</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind wymaga ścieżki urządzenia po COMn</translation>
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
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: przekazano do sterownika uniwersalnego; nie da się z niego odczytać nastaw z powrotem, więc nie są sprawdzone</translation>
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
        <source>dravin-cli: %s cannot be opened (%s)
%s
</source>
        <translation>dravin-cli: nie można otworzyć %s (%s)
%s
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
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>zgodny</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: jego odpowiedzi wciąż przychodzą uszkodzone (%s): sprawdź złącze i zasilanie serwomechanizmu albo go zdejmij; oczekiwanie na pełną odpowiedź trwa nadal
</translation>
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
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Brak portu do odpytania: każdy jest zajęty, nieobecny, niedostępny albo nie jest linią szeregową.</translation>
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
        <translation>%s: odpowiada serwomechanizm z nastawami, które ten miał wcześniej lub które w nim zaprogramowano; ponieważ nastaw tego serwomechanizmu nie udało się odczytać ponownie, uznano go za ten sam i nie jest programowany. Jeśli to inny serwomechanizm, zdejmij go i załóż ponownie
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: odpowiada tak wolno, że jego odpowiedzi nachodzą na następne żądanie; na każdą odpowiedź czeka się dłużej, aż jedna nadejdzie w całości
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: serwomechanizm na linii ma właśnie zaprogramowane nastawy i wrócił w ciągu 2 s: uznano go za ostatni serwomechanizm założony ponownie, więc nie jest programowany drugi raz; zdejmij go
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
        <translation>inny program blokuje go od 10 s</translation>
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
        <translation>%1: wartość fabryczna %2, w serwomechanizmie %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>zgodny (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>NIEZGODNY: %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>przerwano: %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>serwomechanizm %1 z %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>serwomechanizm %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>oczekiwanie na %1 (Ctrl-C kończy)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>programowanie: %1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>zdejmij z linii: %1</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>zatrzymano po %n serwomechanizmie z %1</numerusform>
            <numerusform>zatrzymano po %n serwomechanizmach z %1</numerusform>
            <numerusform>zatrzymano po %n serwomechanizmach z %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>zatrzymano po %n serwomechanizmie</numerusform>
            <numerusform>zatrzymano po %n serwomechanizmach</numerusform>
            <numerusform>zatrzymano po %n serwomechanizmach</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>zgodne: %1, niezgodne: %2, przerwane: %3</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>zgodne: %1, niezgodne: %2</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 nie jest opcją polecenia %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 wymaga niepustej wartości</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>za dużo argumentów dla polecenia %1</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>polecenie %1 wymaga pliku nastaw (lub - dla standardowego wejścia)</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>polecenie %1 wymaga --port (COM1–COM8, ścieżka urządzenia, rfc2217://HOST:PORT lub socket://HOST:PORT) albo DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target to servo albo controller, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas ponownego odczytu nastaw: nastawy zapisano, ale ich nie sprawdzono</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1: nastawy zapisano, ale ponowny odczyt się nie powiódł: %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1: po kasowaniu różni się %n wartość z %2</numerusform>
            <numerusform>dravin-cli: %1: po kasowaniu różnią się %n wartości z %2</numerusform>
            <numerusform>dravin-cli: %1: po kasowaniu różni się %n wartości z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1: po programowaniu różni się %n wartość z %2</numerusform>
            <numerusform>dravin-cli: %1: po programowaniu różnią się %n wartości z %2</numerusform>
            <numerusform>dravin-cli: %1: po programowaniu różni się %n wartości z %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: wykonano i sprawdzono</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas kasowania serwomechanizmu: jego nastawy są nieznane; sprawdź je (verify) przed użyciem</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas programowania serwomechanizmu: jego nastawy są nieznane; sprawdź je (verify) przed użyciem</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: potwierdzone przez serwomechanizm (nie sprawdzono)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas odczytu nastaw; nic nie zapisano</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas oczekiwania na sterownik uniwersalny; nic mu nie przekazano</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas odczytu nastaw</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (przypisany automatycznie)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (za tym wbudowanym portem nie ma układu UART)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Odpytywanie portów %1 naraz: po jednym żądaniu odczytu na port, %2 ms na odpowiedź.</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>Odpytywanie portu %1: jedno żądanie odczytu, %2 ms na odpowiedź.</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Nasłuch na portach %1 naraz w oczekiwaniu na ramkę sterownika uniwersalnego, %2 ms.</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>Nasłuch na porcie %1 w oczekiwaniu na ramkę sterownika uniwersalnego, %2 ms.</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas odpytywania portów</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: przerwano sygnałem SIG%2 podczas otwierania portu; nic nie wysłano</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P to port COM1–COM8 (tak, jak okno nazywa swoje porty), ścieżka urządzenia albo port szeregowy na innej maszynie: rfc2217://HOST:PORT (linię ustawia ten program) lub socket://HOST:PORT (linia pracuje tak, jak ustawił ją serwer); HOST to nazwa, adres IPv4 albo adres IPv6 w nawiasach kwadratowych. FILE to plik nastaw w postaci, w jakiej zapisuje go przycisk „Zapisz” w oknie (przyjmowany jest też plik ustawień programu; jego dziewiąty wiersz jest pomijany), albo postać JSON, którą zapisuje read (--json); - oznacza standardowe wejście lub wyjście. Wyjście, rejestr i zapis przebiegu muszą być zwykłym plikiem albo nowym plikiem w istniejącym folderze, nie mogą być żadnym z plików wejściowych polecenia i każde musi mieć własny plik; dowiązania symboliczne są rozwiązywane.

Kod wyjścia: 0 wykonano; 1 urządzenie odpowiedziało błędnie albo polecenie verify znalazło różnicę; 2 błąd wywołania lub błędny plik; 3 nie można otworzyć portu; 4 brak odpowiedzi na czas; 5 nie udało się zapisać rejestru, zapisu przebiegu lub wyjścia; 128+N przerwano sygnałem N (130 Ctrl-C, 143 SIGTERM). scan: 0 na którymś porcie odpowiedziało urządzenie; 3 nie dało się odpytać żadnego portu (każdy jest zajęty, nieobecny, niedostępny albo nie jest linią szeregową); 4 nic nie odpowiedziało.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>wartość</translation>
    </message>
    <message>
        <source>range</source>
        <translation>zakres</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabrycznie</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>wiersz pliku</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>Wartości nastaw serwomechanizmu: siedem, które edytuje okno, a potem dwa punkty końcowe, które wyznacza Limit. Plik nastaw zawiera je po jednej w wierszu, w kolejności z kolumny „wiersz pliku”; JSON i CSV nazywają je tak jak tutaj.</translation>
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
    <message>
        <source>servo;serial;setting;</source>
        <translation>serwo;serwomechanizm;szeregowy;nastawy;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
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
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>Serwomechanizm nie odpowiedział w ciągu %1 ms na porcie %2.
Sprawdź kabel, zasilanie serwomechanizmu i to, czy %3 jest portem, do którego jest podłączony.</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>Sterownik uniwersalny nie odpowiedział w ciągu %1 ms na porcie %2.
Sprawdź kabel, zasilanie sterownika uniwersalnego i to, czy %3 jest portem, do którego jest podłączony.</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>Na porcie %1 w ciągu %2 ms nic nie wróciło, nawet echo żądania.
TX i RX adaptera nie łączą się na linii sygnałowej serwomechanizmu, %3 nie jest portem adaptera albo adapter nie działa: zobacz stronę o podłączeniu (%4); dravin-cli scan znajduje port, do którego podłączony jest serwomechanizm.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Na porcie %1 wróciło tylko echo żądania: adapter i linia działają, ale serwomechanizm nie odpowiedział w ciągu %2 ms.
Sprawdź zasilanie serwomechanizmu i to, czy jego złącze jest dobrze osadzone; dravin-cli scan znajduje port, na którym odpowiada serwomechanizm.</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Na porcie %1 w miejscu echa żądania wróciły inne bajty i nic więcej.
To zakłócenia, zła prędkość linii albo drugie urządzenie na linii: sprawdź przewód masy i upewnij się, że nic innego nie jest podłączone do %2.</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>Na porcie %1 w miejscu echa żądania wróciły inne bajty (%n bajt, brak odpowiedzi).
To zakłócenia, zła prędkość linii albo drugie urządzenie na linii: sprawdź przewód masy i upewnij się, że nic innego nie jest podłączone do %2.</numerusform>
            <numerusform>Na porcie %1 w miejscu echa żądania wróciły inne bajty (%n bajty, brak odpowiedzi).
To zakłócenia, zła prędkość linii albo drugie urządzenie na linii: sprawdź przewód masy i upewnij się, że nic innego nie jest podłączone do %2.</numerusform>
            <numerusform>Na porcie %1 w miejscu echa żądania wróciły inne bajty (%n bajtów, brak odpowiedzi).
To zakłócenia, zła prędkość linii albo drugie urządzenie na linii: sprawdź przewód masy i upewnij się, że nic innego nie jest podłączone do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>Odpowiedź na porcie %1 została ucięta lub jest za długa (%n bajt).
To zakłócenia na linii albo drugie urządzenie na niej: sprawdź kabel i upewnij się, że nic innego nie jest podłączone do %2.</numerusform>
            <numerusform>Odpowiedź na porcie %1 została ucięta lub jest za długa (%n bajty).
To zakłócenia na linii albo drugie urządzenie na niej: sprawdź kabel i upewnij się, że nic innego nie jest podłączone do %2.</numerusform>
            <numerusform>Odpowiedź na porcie %1 została ucięta lub jest za długa (%n bajtów).
To zakłócenia na linii albo drugie urządzenie na niej: sprawdź kabel i upewnij się, że nic innego nie jest podłączone do %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Na porcie %1 wróciła pełna odpowiedź, ale nie zaczyna się od echa żądania.
To zakłócenia na linii albo drugie urządzenie na niej: sprawdź kabel i upewnij się, że nic innego nie jest podłączone do %2.</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Na porcie %1 wróciła pełna odpowiedź z błędną sumą kontrolną.
To zakłócenia na linii albo drugie urządzenie na niej: sprawdź kabel i upewnij się, że nic innego nie jest podłączone do %2.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Odpowiedź na porcie %1 zawiera wartość spoza zakresu.
Nastawy w serwomechanizmie mogą być uszkodzone: zaprogramuj w nim własne nastawy.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>Odpowiedź na porcie %1 zawiera wartość spoza zakresu.
Nastawy w sterowniku uniwersalnym mogą być uszkodzone: zaprogramuj w nim własne nastawy.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>Odpowiedź na porcie %1 zawiera wartość spoza zakresu: %2 wynosi %3, a musi wynosić od %4 do %5.
Nastawy w serwomechanizmie mogą być uszkodzone: zaprogramuj w nim własne nastawy.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>Odpowiedź na porcie %1 zawiera wartość spoza zakresu: %2 wynosi %3, a musi wynosić od %4 do %5.
Nastawy w sterowniku uniwersalnym mogą być uszkodzone: zaprogramuj w nim własne nastawy.</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Sterownik uniwersalny na porcie %1 wysłał ramkę kasowania, a nie nastawy.</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>Sterownik uniwersalny na porcie %1 zażądał czegoś innego niż nastawy.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>Sprawdź, jaką operację ustawiono w sterowniku uniwersalnym, a następnie naciśnij „Ponów”.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>Sprawdź, jaką operację ustawiono w sterowniku uniwersalnym, a następnie uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Serwomechanizm na porcie %1 nie potwierdził polecenia „Odczytaj”.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>Serwomechanizm na porcie %1 nie potwierdził polecenia „Zaprogramuj”.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>Serwomechanizm na porcie %1 nie potwierdził polecenia „Skasuj”.</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Naciśnij „Ponów”; jeśli znów odmówi, sprawdź zasilanie serwomechanizmu.</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Uruchom polecenie ponownie; jeśli znów odmówi, sprawdź zasilanie serwomechanizmu.</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>Odpowiedź serwomechanizmu na porcie %1 wciąż napływała, gdy upłynął limit czasu %2 ms (do tej chwili %n bajt): serwomechanizm odpowiada powoli.</numerusform>
            <numerusform>Odpowiedź serwomechanizmu na porcie %1 wciąż napływała, gdy upłynął limit czasu %2 ms (do tej chwili %n bajty): serwomechanizm odpowiada powoli.</numerusform>
            <numerusform>Odpowiedź serwomechanizmu na porcie %1 wciąż napływała, gdy upłynął limit czasu %2 ms (do tej chwili %n bajtów): serwomechanizm odpowiada powoli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>Odpowiedź sterownika uniwersalnego na porcie %1 wciąż napływała, gdy upłynął limit czasu %2 ms (do tej chwili %n bajt): sterownik odpowiada powoli.</numerusform>
            <numerusform>Odpowiedź sterownika uniwersalnego na porcie %1 wciąż napływała, gdy upłynął limit czasu %2 ms (do tej chwili %n bajty): sterownik odpowiada powoli.</numerusform>
            <numerusform>Odpowiedź sterownika uniwersalnego na porcie %1 wciąż napływała, gdy upłynął limit czasu %2 ms (do tej chwili %n bajtów): sterownik odpowiada powoli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>Sprawdź jego zasilanie, a następnie naciśnij „Ponów”.</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>Sprawdź jego zasilanie; z dłuższym --timeout program poczeka na odpowiedź.</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>Ramka polecenia „Zaprogramuj” została już wysłana: nastawy serwomechanizmu są nieznane, dopóki nie zostaną odczytane.</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>Ramka polecenia „Skasuj” została już wysłana: nastawy serwomechanizmu są nieznane, dopóki nie zostaną odczytane.</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>Gdy urządzenie wróci, przycisk „Ponów” ponownie otworzy port.</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>Gdy urządzenie wróci, uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1: linia została utracona przed wysłaniem odpowiedzi; sterownik uniwersalny nie otrzymał potwierdzenia swoich nastaw.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1: linia została utracona przed wysłaniem odpowiedzi; sterownik uniwersalny nie otrzymał nastaw.</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Port %1 został zamknięty albo jego urządzenie zniknęło.</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>port został zamknięty albo jego urządzenie zniknęło po wysłaniu ramki programowania: nastawy serwomechanizmu są nieznane, dopóki nie zostaną odczytane</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>brak odpowiedzi w ciągu %1 ms: %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>powolna odpowiedź: %n bajt do upływu limitu czasu %1 ms, a kolejne wciąż napływają (urządzenie odpowiada powoli: sprawdź jego zasilanie; z dłuższym --timeout program poczeka na odpowiedź)</numerusform>
            <numerusform>powolna odpowiedź: %n bajty do upływu limitu czasu %1 ms, a kolejne wciąż napływają (urządzenie odpowiada powoli: sprawdź jego zasilanie; z dłuższym --timeout program poczeka na odpowiedź)</numerusform>
            <numerusform>powolna odpowiedź: %n bajtów do upływu limitu czasu %1 ms, a kolejne wciąż napływają (urządzenie odpowiada powoli: sprawdź jego zasilanie; z dłuższym --timeout program poczeka na odpowiedź)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>urządzenie odpowiedziało błędnie: %1 (%2, %n bajt)</numerusform>
            <numerusform>urządzenie odpowiedziało błędnie: %1 (%2, %n bajty)</numerusform>
            <numerusform>urządzenie odpowiedziało błędnie: %1 (%2, %n bajtów)</numerusform>
        </translation>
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
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Pliki tekstowe|*.txt|Wszystkie pliki|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>pusta nazwa pliku; podaj nazwę pliku.</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>punkty końcowe %1 i %2 nie odpowiadają żadnemu krokowi Ograniczenia (1700 + 10 x krok i 1300 - 10 x krok)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>%1: brak wartości</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 nie jest liczbą: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>wartość %1 (%2) jest poza zakresem od %3 do %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>Nie można otworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Nie można odczytać pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Nie można utworzyć pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Nie można zapisać pliku &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>To nie jest zwykły plik (folder, urządzenie ani potok nie mogą przechowywać nastaw); zapisz pod inną nazwą.</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>To nie jest zwykły plik (folder, urządzenie ani potok nie mogą przechowywać nastaw); wybierz plik tekstowy.</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1; plik może teraz zawierać części zarówno starych, jak i nowych nastaw.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>Plik jest za duży, by zawierać nastawy: większy niż %1 KiB, a nastawy zajmują kilkadziesiąt bajtów; wybierz plik zapisany przez ten program.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>nie można utworzyć %1: %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 jest też plikiem wejściowym tego polecenia; podaj inną nazwę pliku.</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 służy też jako rejestr tego polecenia; każde wyjście musi mieć własny plik.</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 służy też jako wyjście tego polecenia; każde wyjście musi mieć własny plik.</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 to folder; podaj nazwę pliku.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 to urządzenie, potok lub gniazdo, a nie plik; podaj nazwę pliku.</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>nie można zapisać %1: folder %2 nie istnieje.</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>nie można zapisać %1: %2 nie jest folderem; podaj plik w folderze.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot;, wiersz %2: %3.
Nic nie wczytano: nastawy pozostały bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot;: %2.
Nic nie wczytano: nastawy pozostały bez zmian.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1, wiersz %2: %3</translation>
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
  od 0 (min.) do 50 (maks.)</translation>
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
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>Jak szybko porusza się serwomechanizm. Wyższa wartość to szybciej. Zakres od 1 do 3, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>Jak silnie serwomechanizm reaguje na początku ruchu. Wyższa wartość to silniej. Zakres od 1 do 10, wartość fabryczna 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>Szerokość strefy neutralnej: pasma wokół środka, w którym serwomechanizm nie reaguje. Wyższa wartość to szersza strefa. Zakres od 1 do 5, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>Jak serwomechanizm hamuje przy zatrzymaniu: przy 1 przechodzi nieco za punkt zatrzymania i wraca, przy 2 zatrzymuje się bez przejścia. Wyższa wartość to mocniejsze hamowanie. Zakres od 1 do 2, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Jak daleko serwomechanizm może obrócić się w każdą stronę od środka: granica kąta pracy, która ustala oba punkty końcowe, Górną granicę i Dolną granicę. Wyższa wartość to szerszy kąt. Zakres od 0 do 50, wartość fabryczna 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>Górny koniec kąta pracy, ustalany przez Ograniczenie: 1700 plus 10 na każdy krok Ograniczenia, tyle samo powyżej środka 1500, ile Dolna granica leży poniżej. Wyższa wartość to szerszy kąt. Zakres od 1700 do 2200, wartość fabryczna 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>Dolny koniec kąta pracy, ustalany przez Ograniczenie: 1300 minus 10 na każdy krok Ograniczenia, tyle samo poniżej środka 1500, ile Górna granica leży powyżej. Niższa wartość to szerszy kąt. Zakres od 800 do 1300, wartość fabryczna 1000.</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>Jak długo serwomechanizm podtrzymuje napęd po rozpoczęciu ruchu, w poziomach: na wyższym poziomie krzywa na diagramie dłużej utrzymuje swój szczyt, więc serwomechanizm dłużej napiera w stronę zadanego położenia. Zwiększ, gdy serwomechanizm zatrzymuje się przed położeniem lub ustępuje pod obciążeniem; zmniejsz, gdy mija położenie lub się nagrzewa. Zakres od 1 do 3 poziomów, wartość fabryczna 1.</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>Jak długo serwomechanizm czeka, w poziomach, zanim przejdzie w tryb awaryjny (fail-safe): na wyższym poziomie czeka dłużej. Zmniejsz, aby zablokowany serwomechanizm lub taki, który utracił sygnał, szybciej się chronił; zwiększ, gdy serwomechanizm przechodzi w tryb awaryjny podczas normalnej pracy pod dużym obciążeniem. Zakres od 1 do 10 poziomów, wartość fabryczna 5.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1: port otwarty</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 nie istnieje</translation>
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
        <source>busy</source>
        <translation>zajęty</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>to nie urządzenie szeregowe</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>błędny adres</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>nie znaleziono hosta</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>serwer nazw milczy</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>błąd serwera nazw</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>brak takiego interfejsu</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>brak trasy</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>milczący serwer</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>nie telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>brak RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>połączenie zamknięte</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>zalew poleceń telnet</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>parametry linii odrzucone</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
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
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>Adapter USB-szeregowy (%1) jest podłączony, ale nie ma urządzenia szeregowego: prawdopodobnie przejął go brltty, sterownik monitora brajlowskiego.
Jeśli nie używasz monitora brajlowskiego, usuń brltty i podłącz adapter ponownie: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 nie istnieje (to dowiązanie do %2, którego nie ma).</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>Czy adapter jest podłączony? Podłączony adapter dostaje własny numer COM: otwórz listę portów i wybierz numer, którego podpowiedź go wymienia (`dravin-cli ports` też je wypisuje).</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>Nie masz uprawnień do %1 (należy do grupy %2).
Dołącz do tej grupy: sudo usermod -aG %2 $USER, a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>Nie masz uprawnień do %1: żadna grupa, do której możesz dołączyć, nie ma do niego dostępu (grupa %2, prawa dostępu %3).
Przekaż go grupie dialout regułą udev, np. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; w /etc/udev/rules.d/50-serial.rules, a następnie dołącz do tej grupy: sudo usermod -aG dialout $USER, wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 jest używany przez inny program.
Zakończ ten program albo wybierz inny port.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 jest używany przez %2.
Zakończ ten program albo wybierz inny port.</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 wskazuje wbudowany port szeregowy %2, ale takiego portu nie ma (jądro nie znalazło za nim układu UART).
Wybierz zamiast niego port adaptera USB: `dravin-cli ports` wypisuje obecne urządzenia szeregowe.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 nie jest urządzeniem szeregowym. Wybierz urządzenie adaptera, na przykład ścieżkę /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć %1: %2. Sterownik mógł odrzucić parametry linii (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1: %2. Zdalny port ma postać rfc2217://HOST:PORT lub socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>Żaden serwer nazw nie zna %1. Sprawdź nazwę albo podaj adres IP maszyny.</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>Serwer nazw nie odpowiedział na zapytanie o %1. Sprawdź połączenie sieciowe i serwer nazw albo podaj adres IP maszyny.</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>Serwer nazw nie zdołał odnaleźć %1. Sprawdź serwer nazw albo podaj adres IP maszyny.</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>Ta maszyna nie ma interfejsu sieciowego %2 dla %1. `ip -6 address` wypisuje interfejsy i ich adresy łącza lokalnego (link-local).</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>Host %1 odrzucił połączenie z portem %2: nie nasłuchuje tam żaden serwer portów. Sprawdź, czy ser2net działa na %1 i czy jego konfiguracja zawiera ten port.</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>W sieci nie ma trasy do %1. Sprawdź, czy maszyna jest włączona i podłączona do sieci, oraz jej adres.</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>Host %1 nie odpowiedział na połączenie z portem %2. Maszyna jest wyłączona albo zapora sieciowa odrzuca połączenie.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>Serwer %1 na porcie %2 przyjął połączenie i nic nie wysłał. Sprawdź, czy to serwer portów (ser2net) i czy żaden inny klient nie zajmuje portu.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Serwer %1 na porcie %2 wysyła zwykłe bajty, nie telnet: to port surowy (raw). Użyj %3 albo nadaj portowi telnet(rfc2217) w konfiguracji ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Serwer %1 na porcie %2 obsługuje telnet, ale nie pozwala temu programowi ustawić linii (COM-PORT-OPTION). Nadaj portowi telnet(rfc2217) w konfiguracji ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>Serwer %1 na porcie %2 od razu zamknął połączenie (obsługuje jednego klienta naraz albo wciąż zwalnia urządzenie): spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>Serwer %1 na porcie %2 bez końca wysyła polecenia telnet i nie czyta odpowiedzi: to nie jest serwer portów, którego ten program może użyć. Sprawdź, co tam nasłuchuje.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>Serwer %1 na porcie %2 zamknął połączenie. Port może zajmować inny klient: ser2net obsługuje jednego naraz.</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1: %2. Sprawdź, czy urządzenie serwera portów może pracować z prędkością 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Port %1 został znaleziony, ale program nie mógł uruchomić dla niego wątku: %2. Zamknij inne programy i wybierz port ponownie.</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Port %1 został znaleziony, ale jego sterownik odrzucił parametr linii (1200 bit/s, 8 bitów danych, bez parzystości, jeden bit stopu): %2.</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1: sprawdzanie…</translation>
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
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>ekran X %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>ekran Wayland %1 (WAYLAND_DISPLAY, gniazdo %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>platforma %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, o krok w dół</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, o krok w górę</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1 — diagram</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>Błąd komunikacji

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>Na diagramie kolor zielony oznacza niski poziom, żółty średni, a czerwony wysoki.</translation>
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
        <translation>Użycie: dravin [--trace FILE] [--demo]
Okno programu do nastaw serwomechanizmów. Z --trace FILE każda wymiana zapisuje
do FILE to, co przechodzi przez linię szeregową (zwykły lub nowy plik; - oznacza
standardowe wyjście błędów): milisekundy od startu, kierunek, bajty
szesnastkowo, echo oddzielone od odpowiedzi urządzenia. dravin-cli robi to samo
w wierszu poleceń. Kod wyjścia 1, gdy ekran jest nieosiągalny, 2, gdy nie można
otworzyć zapisu przebiegu, 5, gdy nie udało się go zapisać.
  --demo          praca z symulowanym serwomechanizmem na COM1, tylko w tym
                  uruchomieniu, z własnymi ustawieniami (ustawienia
                  użytkownika i przypisania portów pozostają bez zmian)
  --help, -h      ten tekst
  --version, -v   wersja programu
</translation>
    </message>
</context>
</TS>
