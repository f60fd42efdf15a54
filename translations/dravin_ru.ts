<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: журнал &quot;%s&quot; не удалось записать (%s); работа остановлена перед следующим сервоприводом. Строки последнего сервопривода в нём нет: запишите её вручную или выполните для него verify
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: порт закрылся или его устройство отключилось
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: в &quot;%s&quot; другие столбцы, чем в производственном журнале dravin-cli; файл оставлен без изменений. Укажите имя нового файла или журнала, записанного этой версией
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; — журнал другой версии dravin-cli с другими столбцами (%s); файл оставлен без изменений, чтобы ни в одном файле не смешивались два формата. Начните новый журнал под новым именем, например --log %s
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
        <translation>dravin-cli: --log: невозможно записать &quot;%s&quot;: %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>порт: COM1–COM8, как их называет окно, путь к устройству, например /dev/serial/by-id/usb-..., или порт на другой машине, rfc2217://HOST:PORT или socket://HOST:PORT (по умолчанию: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (по умолчанию) или controller — работа через универсальный контроллер</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>записать настройку в FILE, файл заменяется целиком (по умолчанию: стандартный вывод)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>настройка одним объектом JSON вместо восьми строк (scan: один объект на порт, по строке на каждый)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>не считывать настройку обратно после записи</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>остановиться после N сервоприводов (по умолчанию: до Ctrl-C)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>добавлять по строке на сервопривод в этот производственный журнал CSV (-: стандартный вывод)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>сколько линия должна молчать, чтобы сервопривод считался снятым (по умолчанию 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>имя рабочего места в каждой строке журнала</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>имя оператора в каждой строке журнала</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>номер партии в каждой строке журнала</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>связать COMn с путём к устройству PATH (или адресом удалённого порта), который следует за ним</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>удалить связь COMn</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>записывать каждый фрагмент на линии в FILE с отметкой времени, отделяя эхо от ответа (-: стандартный поток ошибок)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>ждать ответа не более MS (по умолчанию 3000, для scan 237; не менее 142 для read, verify и scan, 150 для program, erase и batch)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>ничего не выводить при успехе</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>версия программы</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>список COM1–COM8 и имеющихся последовательных устройств; связать порт или удалить связь</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>найти порт, к которому подключён сервопривод: опросить все порты одновременно и сообщить, что пришло в ответ</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>прочитать настройку и записать её как файл настройки (или JSON)</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>записать настройку из FILE (файл настройки или JSON, - для стандартного ввода) и прочитать её обратно</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>вернуть сервопривод к заводской настройке и прочитать её обратно</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>сравнить настройку сервопривода с FILE</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>производственный цикл: дождаться каждого сервопривода, записать, проверить, внести в журнал, дождаться снятия</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Использование: dravin-cli КОМАНДА [ОПЦИИ]

Команды:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help КОМАНДА: справка по этой команде</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting: значения настройки, их диапазоны и строки файла</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Опции всех команд:
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>Использование: dravin-cli %1
%2.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Опции:
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>Опции всех команд:
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
См. &apos;dravin-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind и --unbind указываются по одной</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind требует путь к устройству после COMn</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port требует непустого значения</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan не пишет трассировку: трассируйте найденный порт командой read --trace</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count — число сервоприводов от 1 до 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle — число миллисекунд от 100 до 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: журнал хранит каждый сервопривод одной строкой текста UTF-8: укажите значение без переводов строк, табуляций и других управляющих символов</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station, --operator и --lot записываются в журнал: укажите --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout — число миллисекунд от %1 до 600000 (ответ на %2 занимает на линии %3 мс, и сервоприводу нужно ещё немного времени на ответ)</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: передано универсальному контроллеру; прочитать из него настройку обратно нельзя, поэтому она не проверена</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: в сервоприводе настройка из файла</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s: порты — это COM1–COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: нет папки для связей портов: папка программы недоступна этому пользователю для записи, а ни XDG_CONFIG_HOME, ни HOME не заданы
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d остаётся %s: эта связь имеет приоритет над %s, а её папку этот пользователь изменить не может; удалите её там от имени владельца
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s не является ссылкой; оставлено без изменений
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: невозможно удалить %s: %s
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
        <translation>dravin-cli: ports: невозможно создать ссылку %s: %s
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
        <translation>dravin-cli: --port %s: порты — это COM1–COM8, путь к устройству, rfc2217://HOST:PORT или socket://HOST:PORT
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
        <translation>dravin-cli: %s не открывается (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: трассировку %s не удалось записать: %s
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
        <translation>dravin-cli: невозможно записать в стандартный вывод: %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>годен</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: его ответы продолжают приходить искажёнными (%s): проверьте разъём и питание сервопривода или снимите его; ожидание полного ответа продолжается
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d: %s; теперь это %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>связь удалена</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>связи не было</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s; ссылка: %s)
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
Имеющиеся последовательные устройства:
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>нет (ни один USB-адаптер последовательного порта не подключён)
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Нет порта для опроса: каждый занят, отсутствует, недоступен или не является последовательной линией.</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>ответил сервопривод</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>ответил универсальный контроллер</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s: отвечает сервопривод с настройкой, которая была у этого или которая в него записана; так как настройку этого сервопривода не удалось прочитать обратно, он считается тем же, и запись не выполняется. Если это другой сервопривод, снимите его и установите снова
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: он отвечает так медленно, что его ответы накладываются на следующий запрос; каждый ответ ожидается дольше, пока один не придёт целиком
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: сервопривод на линии содержит только что записанную настройку и вернулся в течение 2 с: он считается последним сервоприводом, установленным обратно, поэтому повторная запись не выполняется; снимите его
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; заканчивался оборванной строкой (прерванный запуск или заполненный диск); его последние байты (%lld) перенесены в &quot;%s&quot;, и журнал продолжается с последней целой строки
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>другая программа держит его заблокированным уже 10 с</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>оборванную строку в его конце не удалось сохранить рядом</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>порт, указанный как свободный</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1: в файле %2, в сервоприводе %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1: записано %2, в сервоприводе %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1: заводское значение %2, в сервоприводе %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>годен (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>БРАК: %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>прервано: %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>сервопривод %1 из %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>сервопривод %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>ожидание: %1 (Ctrl-C — завершить)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>запись настройки: %1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>снимите с линии: %1</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>остановлено после %n сервопривода из %1</numerusform>
            <numerusform>остановлено после %n сервоприводов из %1</numerusform>
            <numerusform>остановлено после %n сервоприводов из %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>остановлено после %n сервопривода</numerusform>
            <numerusform>остановлено после %n сервоприводов</numerusform>
            <numerusform>остановлено после %n сервоприводов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>годных: %1, брак: %2, прервано: %3</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>годных: %1, брак: %2</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>неизвестная команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 не является опцией команды %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 указана дважды</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 требует непустого значения</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>слишком много аргументов для команды %1</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>команде %1 нужен файл настройки (или - для стандартного ввода)</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>команде %1 нужен --port (COM1–COM8, путь к устройству, rfc2217://HOST:PORT или socket://HOST:PORT) или DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target принимает servo или controller, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время обратного чтения настройки: она записана, но не проверена</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1: настройка записана, но прочитать её обратно не удалось: %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1: после стирания отличается %n значение из %2</numerusform>
            <numerusform>dravin-cli: %1: после стирания отличаются %n значения из %2</numerusform>
            <numerusform>dravin-cli: %1: после стирания отличаются %n значений из %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1: после записи отличается %n значение из %2</numerusform>
            <numerusform>dravin-cli: %1: после записи отличаются %n значения из %2</numerusform>
            <numerusform>dravin-cli: %1: после записи отличаются %n значений из %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: выполнено и проверено</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время стирания сервопривода: его настройка неизвестна; проверьте её (verify) перед использованием</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время записи в сервопривод: его настройка неизвестна; проверьте её (verify) перед использованием</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: подтверждено сервоприводом (не проверено)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время чтения настройки; ничего не записано</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время ожидания универсального контроллера; ему ничего не передано</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время чтения настройки</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (назначен автоматически)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (за этим встроенным портом нет UART)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Одновременный опрос портов %1: по одному запросу чтения на порт, %2 мс на ответ.</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>Опрос порта %1: один запрос чтения, %2 мс на ответ.</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Одновременное прослушивание портов %1 в ожидании кадра универсального контроллера, %2 мс.</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>Прослушивание порта %1 в ожидании кадра универсального контроллера, %2 мс.</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время опроса портов</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: прервано сигналом SIG%2 во время открытия порта; ничего не отправлено</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P — это COM1–COM8 (как порты называет окно), путь к устройству или последовательный порт на другой машине: rfc2217://HOST:PORT (линию настраивает эта программа) или socket://HOST:PORT (линия работает так, как её настроил сервер); HOST — имя, адрес IPv4 или адрес IPv6 в квадратных скобках. FILE — файл настройки в том виде, в каком его записывает кнопка «Сохранить» в окне (принимается и файл параметров программы; его девятая строка игнорируется), или JSON в том виде, в каком его записывает read (--json); - означает стандартный ввод или вывод. Вывод, журнал и трассировка должны быть обычным файлом или новым файлом в существующей папке, не совпадать ни с одним из входных файлов команды и друг с другом; символические ссылки разыменовываются.

Код завершения: 0 выполнено; 1 устройство ответило неверно или verify обнаружила различие; 2 ошибка вызова или неверный файл; 3 порт не открывается; 4 ответ не получен вовремя; 5 не удалось записать журнал, трассировку или вывод; 128+N прервано сигналом N (130 Ctrl-C, 143 SIGTERM). scan: 0 на каком-либо порту ответило устройство; 3 ни один порт не удалось опросить (каждый занят, отсутствует, недоступен или не является последовательной линией); 4 никто не ответил.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>значение</translation>
    </message>
    <message>
        <source>range</source>
        <translation>диапазон</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>заводское</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>строка файла</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>Значения настройки сервопривода: семь, которые изменяет окно, затем две крайние точки, которые задаёт Limit. Файл настройки содержит их по одному в строке, в порядке столбца «строка файла»; в JSON и CSV они называются так же, как здесь.</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>Порт уже открыт</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Не удалось открыть порт</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Не удалось создать поток передачи</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Не удалось создать поток приёма</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Ошибка при установке скорости передачи</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Ошибка при установке числа битов данных</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Ошибка при установке контроля чётности</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Ошибка при установке числа стоповых битов</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Не удалось установить управление потоком</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Не удалось установить тайм-аут связи</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Ошибка при установке символа XON</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Ошибка при установке символа XOFF</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Не удалось подготовить буферы порта</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin — настройка сервоприводов</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>Программа настройки сервоприводов</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>Чтение, изменение, запись и стирание настройки программируемого сервопривода по последовательной линии</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>Чтение, изменение, запись и стирание настройки программируемого сервопривода</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>сервопривод;серво;последовательный;настройка;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>taken</source>
        <translation>принято</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>порт закрылся или его устройство отключилось</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>ничего не пришло</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>ответ оборван или слишком длинный</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>медленный ответ, ещё поступавший, когда истёк тайм-аут</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>вместо эха запроса пришли другие байты</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>ничего не пришло, даже эха: проверьте подключение и порт</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>пришло только эхо: проверьте питание и разъём сервопривода</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>неверная контрольная сумма: помехи на линии или второе устройство на ней</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>значение вне допустимого диапазона</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>устройство отклонило запрос</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>линия потеряна до отправки ответа</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>неожиданный ответ</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>порт закрылся или его устройство отключилось</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>Сервопривод не ответил за %1 мс на порту %2.
Проверьте кабель, питание сервопривода и то, что %3 — именно тот порт, к которому он подключён.</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>Универсальный контроллер не ответил за %1 мс на порту %2.
Проверьте кабель, питание универсального контроллера и то, что %3 — именно тот порт, к которому он подключён.</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>На порту %1 за %2 мс ничего не пришло, даже эхо запроса.
TX и RX адаптера не соединены на сигнальной линии сервопривода, %3 — не порт адаптера, или адаптер неисправен: см. страницу о подключении (%4); dravin-cli scan находит порт, к которому подключён сервопривод.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>На порту %1 пришло только эхо запроса: адаптер и линия исправны, но сервопривод не ответил за %2 мс.
Проверьте питание сервопривода и надёжность разъёма; dravin-cli scan находит порт, на котором отвечает сервопривод.</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>На порту %1 вместо эха запроса пришли другие байты, и больше ничего.
Это помехи, неверная скорость линии или второе устройство на ней: проверьте провод земли и убедитесь, что к %2 больше ничего не подключено.</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>На порту %1 вместо эха запроса пришли другие байты (%n байт, ответа нет).
Это помехи, неверная скорость линии или второе устройство на ней: проверьте провод земли и убедитесь, что к %2 больше ничего не подключено.</numerusform>
            <numerusform>На порту %1 вместо эха запроса пришли другие байты (%n байта, ответа нет).
Это помехи, неверная скорость линии или второе устройство на ней: проверьте провод земли и убедитесь, что к %2 больше ничего не подключено.</numerusform>
            <numerusform>На порту %1 вместо эха запроса пришли другие байты (%n байт, ответа нет).
Это помехи, неверная скорость линии или второе устройство на ней: проверьте провод земли и убедитесь, что к %2 больше ничего не подключено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>Ответ на порту %1 оборван или слишком длинный (%n байт).
Это помехи на линии или второе устройство на ней: проверьте кабель и убедитесь, что к %2 больше ничего не подключено.</numerusform>
            <numerusform>Ответ на порту %1 оборван или слишком длинный (%n байта).
Это помехи на линии или второе устройство на ней: проверьте кабель и убедитесь, что к %2 больше ничего не подключено.</numerusform>
            <numerusform>Ответ на порту %1 оборван или слишком длинный (%n байт).
Это помехи на линии или второе устройство на ней: проверьте кабель и убедитесь, что к %2 больше ничего не подключено.</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>На порту %1 пришёл полный ответ, но он не начинается с эха запроса.
Это помехи на линии или второе устройство на ней: проверьте кабель и убедитесь, что к %2 больше ничего не подключено.</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>На порту %1 пришёл полный ответ с неверной контрольной суммой.
Это помехи на линии или второе устройство на ней: проверьте кабель и убедитесь, что к %2 больше ничего не подключено.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Ответ на порту %1 содержит значение вне допустимого диапазона.
Возможно, повреждена настройка в сервоприводе: запишите в него свою настройку.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>Ответ на порту %1 содержит значение вне допустимого диапазона.
Возможно, повреждена настройка в универсальном контроллере: запишите в него свою настройку.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>Ответ на порту %1 содержит значение вне допустимого диапазона: %2 = %3, а должно быть от %4 до %5.
Возможно, повреждена настройка в сервоприводе: запишите в него свою настройку.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>Ответ на порту %1 содержит значение вне допустимого диапазона: %2 = %3, а должно быть от %4 до %5.
Возможно, повреждена настройка в универсальном контроллере: запишите в него свою настройку.</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Универсальный контроллер на порту %1 прислал кадр стирания, а не настройку.</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>Универсальный контроллер на порту %1 запросил не настройку, а что-то другое.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>Проверьте, на какую операцию настроен универсальный контроллер, затем нажмите «Повторить».</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>Проверьте, на какую операцию настроен универсальный контроллер, затем выполните команду снова.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Сервопривод на порту %1 не подтвердил команду «Чтение».</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>Сервопривод на порту %1 не подтвердил команду «Запись».</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>Сервопривод на порту %1 не подтвердил команду «Стирание».</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Нажмите «Повторить»; если отказ повторится, проверьте питание сервопривода.</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Выполните команду снова; если отказ повторится, проверьте питание сервопривода.</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>Ответ сервопривода на порту %1 ещё поступал, когда истёк тайм-аут %2 мс (к тому моменту %n байт): сервопривод отвечает медленно.</numerusform>
            <numerusform>Ответ сервопривода на порту %1 ещё поступал, когда истёк тайм-аут %2 мс (к тому моменту %n байта): сервопривод отвечает медленно.</numerusform>
            <numerusform>Ответ сервопривода на порту %1 ещё поступал, когда истёк тайм-аут %2 мс (к тому моменту %n байт): сервопривод отвечает медленно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>Ответ универсального контроллера на порту %1 ещё поступал, когда истёк тайм-аут %2 мс (к тому моменту %n байт): контроллер отвечает медленно.</numerusform>
            <numerusform>Ответ универсального контроллера на порту %1 ещё поступал, когда истёк тайм-аут %2 мс (к тому моменту %n байта): контроллер отвечает медленно.</numerusform>
            <numerusform>Ответ универсального контроллера на порту %1 ещё поступал, когда истёк тайм-аут %2 мс (к тому моменту %n байт): контроллер отвечает медленно.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>Проверьте его питание, затем нажмите «Повторить».</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>Проверьте его питание; с более длинным --timeout программа дождётся ответа.</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>Кадр команды «Запись» уже был отправлен: настройка сервопривода неизвестна, пока её не прочитают.</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>Кадр команды «Стирание» уже был отправлен: настройка сервопривода неизвестна, пока её не прочитают.</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>Когда устройство вернётся, кнопка «Повторить» снова откроет порт.</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>Когда устройство вернётся, выполните команду снова.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1: линия потеряна до отправки ответа; универсальный контроллер не получил подтверждение своей настройки.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1: линия потеряна до отправки ответа; универсальный контроллер не получил настройку.</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Порт %1 закрылся или его устройство отключилось.</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>порт закрылся или его устройство отключилось после отправки кадра записи: настройка сервопривода неизвестна, пока её не прочитают</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>нет ответа за %1 мс: %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>медленный ответ: %n байт к истечению тайм-аута %1 мс, и данные ещё поступают (устройство отвечает медленно: проверьте его питание; с более длинным --timeout программа дождётся ответа)</numerusform>
            <numerusform>медленный ответ: %n байта к истечению тайм-аута %1 мс, и данные ещё поступают (устройство отвечает медленно: проверьте его питание; с более длинным --timeout программа дождётся ответа)</numerusform>
            <numerusform>медленный ответ: %n байт к истечению тайм-аута %1 мс, и данные ещё поступают (устройство отвечает медленно: проверьте его питание; с более длинным --timeout программа дождётся ответа)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>устройство ответило неверно: %1 (%2, %n байт)</numerusform>
            <numerusform>устройство ответило неверно: %1 (%2, %n байта)</numerusform>
            <numerusform>устройство ответило неверно: %1 (%2, %n байт)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>Параметры программы невозможно сохранить: ни XDG_CONFIG_HOME, ни HOME не указывают для них папку.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Текстовые файлы|*.txt|Все файлы|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>пустое имя файла; укажите имя файла.</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>крайние точки %1 и %2 не соответствуют ни одному шагу Ограничения (1700 + 10 x шаг и 1300 - 10 x шаг)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>%1: значение отсутствует</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1: не число: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 = %2 — вне диапазона от %3 до %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Не удаётся прочитать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Не удаётся записать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>Это не обычный файл (папка, устройство или канал не могут хранить настройку); сохраните под другим именем.</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>Это не обычный файл (папка, устройство или канал не могут хранить настройку); выберите текстовый файл.</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1; теперь в файле могут быть части как старой, так и новой настройки.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>Файл слишком велик для настройки: больше %1 КиБ, тогда как настройка занимает несколько десятков байт; выберите файл, сохранённый этой программой.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>невозможно записать %1: %2.</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>невозможно создать %1: %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>невозможно прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 также является входным файлом этой команды; укажите другое имя файла.</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 также используется как журнал этой команды; каждому выводу нужен свой файл.</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 также используется как вывод этой команды; каждому выводу нужен свой файл.</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 — это папка; укажите имя файла.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 — это устройство, канал или сокет, а не файл; укажите имя файла.</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>невозможно записать %1: папка %2 не существует.</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>невозможно записать %1: %2 — не папка; укажите файл в папке.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot;, строка %2: %3.
Ничего не загружено: настройка осталась прежней.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot;: %2.
Ничего не загружено: настройка осталась прежней.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1, строка %2: %3</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>Растяжение импульса</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>Задаёт удержание характеристики</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  от 1 (низк.) до 3 (выс.)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>Задаёт скорость перемещения</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Начальное усилие</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>Задаёт начальную реакцию сервопривода</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  от 1 (низк.) до 10 (выс.)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>Задаёт ширину нейтральной зоны</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  от 1 (мин.) до 5 (макс.)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Демпфирование</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>Задаёт характер торможения при остановке</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Таймер защиты</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>Задаёт время до перехода в аварийный<byte value="xd"/>
 режим</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    от 1 (мин.) до 10 (макс.)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Ограничение</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>Задаёт ограничение рабочего угла</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  от 0 (мин.) до 50 (макс.)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【Чтение】<byte value="xd"/>
 Чтение данных из устройства</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【Запись】<byte value="xd"/>
 Запись данных в устройство</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【Стирание】<byte value="xd"/>
 Сброс к заводской настройке</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【Загрузить】<byte value="xd"/>
 Загрузка файла настройки</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【Сохранить】<byte value="xd"/>
 Сохранение файла настройки</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【Выход】<byte value="xd"/>
 Выход из программы</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【Порт】<byte value="xd"/>
 Выбор номера порта</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Устройство】<byte value="xd"/>
 Выбор устройства</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>Насколько быстро движется сервопривод. Больше — быстрее. Диапазон от 1 до 3, заводское значение 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>Насколько сильно сервопривод реагирует в начале движения. Больше — сильнее. Диапазон от 1 до 10, заводское значение 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>Ширина нейтральной зоны: полосы около центра, в которой сервопривод не реагирует. Больше — шире. Диапазон от 1 до 5, заводское значение 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>Как сервопривод тормозит при остановке: при 1 он немного проходит точку остановки и возвращается, при 2 останавливается без перехода. Больше — сильнее торможение. Диапазон от 1 до 2, заводское значение 1.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Насколько далеко сервопривод может повернуться в каждую сторону от центра: предел рабочего угла, задающий обе крайние точки, Верхнюю границу и Нижнюю границу. Больше — шире. Диапазон от 0 до 50, заводское значение 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>Верхний конец рабочего угла, задаваемый Ограничением: 1700 плюс 10 на каждый шаг Ограничения, настолько выше центра 1500, насколько Нижняя граница лежит ниже него. Больше — шире. Диапазон от 1700 до 2200, заводское значение 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>Нижний конец рабочего угла, задаваемый Ограничением: 1300 минус 10 на каждый шаг Ограничения, настолько ниже центра 1500, насколько Верхняя граница лежит выше него. Меньше — шире. Диапазон от 800 до 1300, заводское значение 1000.</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>Как долго сервопривод сохраняет усилие после начала движения, в уровнях: на более высоком уровне кривая на диаграмме дольше держит свою вершину, поэтому сервопривод дольше продолжает давить в сторону заданного положения. Увеличьте, если сервопривод не доходит до положения или поддаётся под нагрузкой; уменьшите, если он проскакивает положение или нагревается. Диапазон от 1 до 3 уровней, заводское значение 1.</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>Сколько сервопривод ждёт, в уровнях, прежде чем перейти в аварийный режим (fail-safe): на более высоком уровне он ждёт дольше. Уменьшите, чтобы заблокированный сервопривод или сервопривод, потерявший сигнал, быстрее защищал себя; увеличьте, если сервопривод переходит в аварийный режим при обычной работе под большой нагрузкой. Диапазон от 1 до 10 уровней, заводское значение 5.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1: порт открыт</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 не существует</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>занят</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>не последовательное устройство</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>неверный адрес</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>узел не найден</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>сервер имён молчит</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>ошибка сервера имён</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>нет такого интерфейса</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>соединение отклонено</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>нет маршрута</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>сервер молчит</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>не telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>нет RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>соединение закрыто</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>поток команд telnet</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>параметры линии отклонены</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободен</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>открыт здесь</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>Не удалось открыть COM%1: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>Здесь /proc скрывает процессы других пользователей (hidepid), поэтому программа другого пользователя может незаметно занимать %1 и перехватывать ответы.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Здесь работают процессы, открытые файлы которых этот пользователь не может просмотреть (например, другого пользователя): один из них может занимать %1 и перехватывать ответы.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>Здесь работает %1 — программа, которая занимает последовательные порты, — и этот пользователь не может видеть, какие порты она занимает: она может занимать %2 и перехватывать ответы.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>Здесь работают %1 — программы, которые занимают последовательные порты, — и этот пользователь не может видеть, какие порты они занимают: одна из них может занимать %2 и перехватывать ответы.</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>Если она здесь не нужна, остановите её: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>Если они здесь не нужны, остановите их: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>Чтобы узнать, кто занимает порт, посмотрите от имени пользователя, который видит все процессы: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>низкая задержка не поддерживается</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>низкая задержка запрошена при открытии</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>таймер задержки %1 мс</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>низкая задержка включена</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>низкая задержка выключена</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>USB-адаптер последовательного порта (%1) подключён, но последовательного устройства у него нет: вероятно, его занял brltty, драйвер дисплея Брайля.
Если дисплей Брайля не используется, удалите brltty и подключите адаптер заново: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 не существует (это ссылка на %2, которого нет).</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>Подключён ли адаптер? Подключённый адаптер получает собственный номер COM: откройте список портов и выберите номер, подсказка которого его называет (`dravin-cli ports` тоже их перечисляет).</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>Нет прав на использование %1 (он принадлежит группе %2).
Вступите в эту группу: sudo usermod -aG %2 $USER, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>Нет прав на использование %1: ни одна группа, в которую можно вступить, не имеет к нему доступа (группа %2, права %3).
Передайте его группе dialout правилом udev, например KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; в /etc/udev/rules.d/50-serial.rules, затем вступите в эту группу: sudo usermod -aG dialout $USER, выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 занят другой программой.
Завершите эту программу или выберите другой порт.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 занят программой %2.
Завершите эту программу или выберите другой порт.</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 обозначает встроенный последовательный порт %2, но такого порта нет (ядро не нашло за ним UART).
Выберите вместо него порт USB-адаптера: `dravin-cli ports` перечисляет имеющиеся последовательные устройства.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 — не последовательное устройство. Выберите устройство адаптера, например путь в /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Не удаётся открыть %1: %2. Возможно, драйвер отверг параметры линии (1200 бит/с, 8N1).</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1: %2. Удалённый порт задаётся как rfc2217://HOST:PORT или socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>Ни один сервер имён не знает %1. Проверьте имя или укажите IP-адрес машины.</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>Сервер имён не ответил на запрос имени %1. Проверьте сетевое подключение и сервер имён или укажите IP-адрес машины.</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>Серверу имён не удалось найти %1. Проверьте сервер имён или укажите IP-адрес машины.</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>На этой машине нет сетевого интерфейса %2 для %1. `ip -6 address` перечисляет интерфейсы и их локальные адреса канала (link-local).</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>Узел %1 отклонил соединение с портом %2: там не слушает ни один сервер портов. Проверьте, что ser2net запущен на %1 и что в его конфигурации есть этот порт.</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>Нет сетевого маршрута к %1. Проверьте, что машина включена и подключена к сети, а также её адрес.</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>Узел %1 не ответил на соединение с портом %2. Машина выключена или брандмауэр отбрасывает соединение.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>Сервер на %1 (порт %2) принял соединение и ничего не прислал. Проверьте, что это сервер портов (ser2net) и что порт не занят другим клиентом.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Сервер на %1 (порт %2) передаёт простые байты, а не telnet: это raw-порт. Используйте %3 или задайте порту telnet(rfc2217) в конфигурации ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Сервер на %1 (порт %2) работает по telnet, но не даёт этой программе настроить линию (COM-PORT-OPTION). Задайте порту telnet(rfc2217) в конфигурации ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>Сервер на %1 (порт %2) сразу закрыл соединение (он обслуживает одного клиента за раз или ещё освобождает устройство): повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>Сервер на %1 (порт %2) непрерывно шлёт команды telnet и не читает ответы: это не сервер портов, с которым может работать эта программа. Проверьте, что там слушает.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>Сервер на %1 (порт %2) закрыл соединение. Порт может быть занят другим клиентом: ser2net обслуживает одного за раз.</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1: %2. Проверьте, что устройство сервера портов поддерживает 1200 бит/с, 8N1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Не удаётся открыть %1: %2.</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Порт %1 найден, но программа не смогла создать для него поток: %2. Закройте другие программы и выберите порт снова.</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Порт %1 найден, но его драйвер отверг параметр линии (1200 бит/с, 8 битов данных, без чётности, один стоповый бит): %2.</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1: проверка…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>Чтение завершено</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>Сбой связи</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>Проверьте подключение кабеля и питание сервопривода</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>Проверьте подключение кабеля и питание универсального контроллера</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>Растяж. импульса</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Начальное усилие</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Демпфирование</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Таймер защиты</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Ограничение</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>Верхняя граница</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>Нижняя граница</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>дисплей не задан</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s: не удаётся подключиться: %s.
Запустите программу в сеансе рабочего стола, укажите в DISPLAY работающий X-сервер или в WAYLAND_DISPLAY работающий композитор Wayland либо запустите её на виртуальном X-сервере: xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>Подготовьте<byte value="xd"/>
универсальный контроллер</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Обмен данными</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>Универсальный контроллер<byte value="xd"/>
не выполняет стирание</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>«Чтение» берёт настройку из сервопривода (или из универсального контроллера, выбранного в группе «Устройство»), «Запись» записывает в него настройку из окна, «Стирание» возвращает сервопривод к заводской настройке.
«№ порта» выбирает порт; подсказка каждого пункта называет устройство за ним.

Клавиши: Tab — переход между элементами, Пробел — нажатие кнопки, Ctrl+O — загрузка файла настройки, Ctrl+S — его сохранение, F1 — это окно.

Как подключить сервопривод к USB-адаптеру последовательного порта и о чём говорит молчащая линия: %2. На каком порту сервопривод: dravin-cli scan опрашивает все порты одновременно.

Настройка и выбранный порт хранятся в %1.</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>нет файла (не задано ни XDG_CONFIG_HOME, ни HOME)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>Настройка сервопривода V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>№ порта</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стирание</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Серво</translation>
    </message>
    <message>
        <source>Plexa</source>
        <translation>Plexa</translation>
    </message>
    <message>
        <source>dravin: unknown option %s
%s</source>
        <translation>dravin: неизвестная опция %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace требует имя файла
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace указана дважды
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: трассировку %s не удалось записать: %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: дисплей не найден (DISPLAY не задан); запустите программу через xvfb-run, например: xvfb-run -a %s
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
        <translation>dravin: demo: имитация сервопривода на COM1 (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>имитация сервопривода (dravin-servo-sim) не установлена рядом с программой</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>нет папки для демонстрации: %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 не запустился: %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 не вывел ни одной строки</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>X-дисплей %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>дисплей Wayland %1 (WAYLAND_DISPLAY, сокет %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>платформа %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, на шаг меньше</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, на шаг больше</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1 — диаграмма</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>Сбой связи

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>На диаграмме зелёный цвет означает низкий уровень, жёлтый — средний, красный — высокий.</translation>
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
        <translation>Использование: dravin [--trace FILE] [--demo]
Окно программы настройки сервоприводов. С --trace FILE при каждом обмене всё,
что проходит по последовательной линии, записывается в FILE (обычный или новый
файл; - — стандартный поток ошибок): миллисекунды от запуска, направление,
байты в шестнадцатеричном виде, эхо отдельно от ответа устройства. dravin-cli
делает то же в командной строке. Код завершения 1, если дисплей недоступен;
2, если трассировку невозможно открыть; 5, если её не удалось записать.
  --demo          работа с имитацией сервопривода на COM1 только в этом
                  запуске, с собственными параметрами (параметры пользователя
                  и связи портов не затрагиваются)
  --help, -h      эта справка
  --version, -v   версия программы
</translation>
    </message>
</context>
</TS>
