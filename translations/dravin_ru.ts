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
        <translation>dravin-cli: --log: в &quot;%s&quot; другие столбцы, чем в журнале партии dravin-cli; файл оставлен без изменений. Укажите имя нового файла или журнала, записанного этой версией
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
P — это COM1–COM8 (как порты называет окно), путь к устройству или последовательный порт на
другой машине: rfc2217://HOST:PORT (линию настраивает эта программа) или socket://HOST:PORT
(линия работает так, как её настроил сервер); HOST — имя, адрес IPv4 или адрес IPv6
в квадратных скобках. FILE — файл настройки в том виде, в каком его записывает кнопка «Сохранить»
(принимается и файл параметров программы; его девятая строка игнорируется) или форма JSON, которую
записывает read (--json); - означает стандартный ввод или вывод. Вывод, журнал и трассировка
должны быть обычным файлом или новым файлом в существующей папке, не совпадать ни с одним из
входных файлов команды и друг с другом; по символической ссылке выполняется переход.

Код завершения: 0 выполнено; 1 устройство ответило неверно или verify обнаружила различие;
2 ошибка вызова или неверный файл; 3 порт не открывается; 4 нет ответа вовремя;
5 не удалось записать журнал, трассировку или вывод; 128+N остановлено сигналом N
(130 Ctrl-C, 143 SIGTERM). scan: 0 на каком-либо порту ответило устройство; 3 ни один порт
не удалось опросить (каждый занят, отсутствует, недоступен или не является последовательной линией); 4 никто не ответил.
</translation>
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
        <translation>help COMMAND: справка по этой команде</translation>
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
        <source>unknown command &apos;</source>
        <translation>неизвестная команда &apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source> is not an option of </source>
        <translation> не является опцией команды </translation>
    </message>
    <message>
        <source> is given twice</source>
        <translation> указана дважды</translation>
    </message>
    <message>
        <source> needs a value, not an empty one</source>
        <translation> требует непустого значения</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind и --unbind указываются по одной</translation>
    </message>
    <message>
        <source>too many arguments for </source>
        <translation>слишком много аргументов для команды </translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind требует путь к устройству после COMn</translation>
    </message>
    <message>
        <source> needs a set-up file (or - for standard input)</source>
        <translation> — нужен файл настройки (или - для стандартного ввода)</translation>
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
        <source> needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <translation> — нужен --port (COM1–COM8, путь к устройству, rfc2217://HOST:PORT или socket://HOST:PORT) или DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;</source>
        <translation>--target принимает servo или controller, а не &apos;</translation>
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
        <translation>--timeout — число миллисекунд от %1 до 600000 (ответ на %2 занимает на линии %3 ms, и сервоприводу нужно ещё немного времени на ответ)</translation>
    </message>
    <message>
        <source>dravin-cli: %s: %s%s
</source>
        <translation>dravin-cli: %s: %s%s
</translation>
    </message>
    <message>
        <source>reading the setting back: it was written, but it is not verified</source>
        <translation>чтение настройки обратно: она записана, но не проверена</translation>
    </message>
    <message>
        <source>written, but reading it back failed: </source>
        <translation>записано, но прочитать обратно не удалось: </translation>
    </message>
    <message>
        <source>dravin-cli: %s: %zu of %ld values differ after %s
</source>
        <translation>dravin-cli: %s: %zu из %ld значений отличаются после операции «%s»
</translation>
    </message>
    <message>
        <source>: done and verified</source>
        <translation>: выполнено и проверено</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>стирание</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>программирование</translation>
    </message>
    <message>
        <source> the servo: its setting is unknown; verify it before it is used</source>
        <translation> сервопривода: его настройка неизвестна; проверьте её (verify) перед использованием</translation>
    </message>
    <message>
        <source>: acknowledged by the servo (not verified)</source>
        <translation>: подтверждено сервоприводом (не проверено)</translation>
    </message>
    <message>
        <source>reading the setting; nothing was written</source>
        <translation>чтение настройки; ничего не записано</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>waiting for the universal controller; nothing was handed to it</source>
        <translation>ожидание универсального контроллера; ему ничего не передано</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: передано универсальному контроллеру; прочитать из него настройку обратно нельзя, поэтому она не проверена</translation>
    </message>
    <message>
        <source>reading the setting</source>
        <translation>чтение настройки</translation>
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
        <source>opening the port; nothing was sent</source>
        <translation>открытие порта; ничего не отправлено</translation>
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
        <source>dravin-cli: %s: stopped by SIG%s while %s
</source>
        <translation>dravin-cli: %s: прервано сигналом SIG%s во время операции: %s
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
        <translation>годен</translation>
    </message>
    <message>
        <source>pass (</source>
        <translation>годен (</translation>
    </message>
    <message>
        <source>FAIL: </source>
        <translation>БРАК: </translation>
    </message>
    <message>
        <source>interrupted: </source>
        <translation>прервано: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
    <message>
        <source>servo </source>
        <translation>сервопривод </translation>
    </message>
    <message>
        <source>waiting for </source>
        <translation>ожидание: </translation>
    </message>
    <message>
        <source> (Ctrl-C ends)</source>
        <translation> (Ctrl-C — завершить)</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: его ответы продолжают приходить искажёнными (%s): проверьте разъём и питание сервопривода или снимите его; ожидание полного ответа продолжается
</translation>
    </message>
    <message>
        <source>programming </source>
        <translation>программирование: </translation>
    </message>
    <message>
        <source>take </source>
        <translation>снимите </translation>
    </message>
    <message>
        <source> off the line</source>
        <translation> с линии</translation>
    </message>
    <message>
        <source>stopped after %d%s
</source>
        <translation>остановлено после %d%s
</translation>
    </message>
    <message>
        <source>%d passed, %d failed%s
</source>
        <translation>годных: %d, брак: %d%s
</translation>
    </message>
    <message>
        <source> interrupted</source>
        <translation> прервано</translation>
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
        <source> (assigned automatically)</source>
        <translation> (назначен автоматически)</translation>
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
        <source> at once</source>
        <translation> одновременно</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Нет порта для опроса: каждый занят, отсутствует, недоступен или не является последовательной линией.</translation>
    </message>
    <message>
        <source>Probing </source>
        <translation>Опрос </translation>
    </message>
    <message>
        <source>: a Read request each, </source>
        <translation>: по одному запросу чтения на каждый, </translation>
    </message>
    <message>
        <source> ms for the answer.</source>
        <translation> ms на ответ.</translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation>Прослушивание </translation>
    </message>
    <message>
        <source> for the universal controller&apos;s frame, </source>
        <translation> в ожидании кадра универсального контроллера, </translation>
    </message>
    <message>
        <source>probing the ports</source>
        <translation>опрос портов</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>журнал</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>вывод</translation>
    </message>
    <message>
        <source> (no UART behind this built-in port)</source>
        <translation> (за этим встроенным портом нет UART)</translation>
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
        <translation>%s: отвечает сервопривод с настройкой, которая была у этого или на которую он запрограммирован; так как настройку этого не удалось прочитать обратно, он считается тем же и не программируется. Если это другой сервопривод, снимите его и установите снова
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
        <translation>%s: сервопривод на линии имеет только что запрограммированную настройку и вернулся в течение 2 с: он считается последним сервоприводом, установленным обратно, и повторно не программируется; снимите его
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
        <translation>%1: заводская настройка %2, в сервоприводе %3</translation>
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
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the servo</source>
        <translation>сервопривод</translation>
    </message>
    <message>
        <source>the universal controller</source>
        <translation>универсальный контроллер</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>чтения</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>записи</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>стирания</translation>
    </message>
    <message>
        <source>press Retry</source>
        <translation>нажмите «Повторить»</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>выполните команду снова</translation>
    </message>
    <message>
        <source> did not answer within </source>
        <translation> не ответил за </translation>
    </message>
    <message>
        <source> ms on </source>
        <translation> ms на </translation>
    </message>
    <message>
        <source>.
Check the cable, </source>
        <translation>.
Проверьте кабель и питание (устройство: </translation>
    </message>
    <message>
        <source>&apos;s power supply, and that </source>
        <translation>), а также то, что </translation>
    </message>
    <message>
        <source> is the port it is on.</source>
        <translation> — именно тот порт, к которому он подключён.</translation>
    </message>
    <message>
        <source>Nothing came back on </source>
        <translation>На </translation>
    </message>
    <message>
        <source> within </source>
        <translation> за </translation>
    </message>
    <message>
        <source> ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, </source>
        <translation> ms ничего не пришло, даже эхо запроса.
TX и RX адаптера не соединены на сигнальной линии сервопривода, </translation>
    </message>
    <message>
        <source> is not the adapter&apos;s port, or the adapter does not work: see the wiring page (</source>
        <translation> — не порт адаптера, или адаптер неисправен: см. страницу о подключении (</translation>
    </message>
    <message>
        <source>); dravin-cli scan finds the port the servo is on.</source>
        <translation>); dravin-cli scan находит порт, к которому подключён сервопривод.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on </source>
        <translation>Только эхо запроса пришло на </translation>
    </message>
    <message>
        <source>: the adapter and the line work, but the servo did not answer within </source>
        <translation>: адаптер и линия исправны, но сервопривод не ответил за </translation>
    </message>
    <message>
        <source> ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <translation> ms.
Проверьте питание сервопривода и надёжность разъёма; dravin-cli scan находит порт, на котором отвечает сервопривод.</translation>
    </message>
    <message>
        <source>, and nothing more</source>
        <translation>, и больше ничего</translation>
    </message>
    <message>
        <source> bytes, no answer)</source>
        <translation> байт, ответа нет)</translation>
    </message>
    <message>
        <source>.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to </source>
        <translation>.
Это помехи на линии или второе устройство на ней: проверьте кабель и убедитесь, что больше ничего не подключено к </translation>
    </message>
    <message>
        <source>The answer on </source>
        <translation>Ответ на порту </translation>
    </message>
    <message>
        <source> holds a value out of its range</source>
        <translation> содержит значение вне допустимого диапазона</translation>
    </message>
    <message>
        <source> is </source>
        <translation> = </translation>
    </message>
    <message>
        <source>, but must be </source>
        <translation>, а должно быть от </translation>
    </message>
    <message>
        <source> to </source>
        <translation> до </translation>
    </message>
    <message>
        <source>.
The setting in </source>
        <translation>.
Возможно, повреждена настройка. Устройство: </translation>
    </message>
    <message>
        <source> may be damaged: Program a setting of yours into it.</source>
        <translation> — запишите в него свою настройку.</translation>
    </message>
    <message>
        <source> on </source>
        <translation> на </translation>
    </message>
    <message>
        <source> sent an erase frame, not a setting.</source>
        <translation> прислал кадр стирания, а не настройку.</translation>
    </message>
    <message>
        <source> asked for something other than the setting.</source>
        <translation> запросил не настройку, а что-то другое.</translation>
    </message>
    <message>
        <source>
Check what the universal controller is set to do, then </source>
        <translation>
Проверьте, что должен делать универсальный контроллер, затем </translation>
    </message>
    <message>
        <source> did not acknowledge the </source>
        <translation> не подтвердил команду </translation>
    </message>
    <message>
        <source>; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>; если отказ повторится, проверьте питание сервопривода.</translation>
    </message>
    <message>
        <source>&apos;s answer on </source>
        <translation>: ответ на </translation>
    </message>
    <message>
        <source> was still coming in when the </source>
        <translation> ещё поступал, когда истёк тайм-аут </translation>
    </message>
    <message>
        <source> ms time-out ran out (</source>
        <translation> ms (</translation>
    </message>
    <message>
        <source> bytes by then): it answers slowly.
Check its power supply</source>
        <translation> байт к тому моменту): устройство отвечает медленно.
Проверьте его питание</translation>
    </message>
    <message>
        <source>, then press Retry.</source>
        <translation>, затем нажмите «Повторить».</translation>
    </message>
    <message>
        <source>; a longer --timeout waits for it.</source>
        <translation>; более длинный --timeout позволит его дождаться.</translation>
    </message>
    <message>
        <source>
The </source>
        <translation>
Кадр </translation>
    </message>
    <message>
        <source> frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation> уже был отправлен: настройка сервопривода неизвестна, пока её не прочитают.</translation>
    </message>
    <message>
        <source>
Once the device is back, </source>
        <translation>
Когда устройство вернётся, </translation>
    </message>
    <message>
        <source>Retry opens the port again.</source>
        <translation>кнопка «Повторить» снова откроет порт.</translation>
    </message>
    <message>
        <source>run the command again.</source>
        <translation>выполните команду снова.</translation>
    </message>
    <message>
        <source>: the line was lost before the answer was sent; the universal controller did not get </source>
        <translation>: линия потеряна до отправки ответа; универсальный контроллер не получил </translation>
    </message>
    <message>
        <source>the acknowledge of its setting.</source>
        <translation>подтверждение своей настройки.</translation>
    </message>
    <message>
        <source>the setting.</source>
        <translation>настройку.</translation>
    </message>
    <message>
        <source> closed, or its device went away.</source>
        <translation> закрыт, или его устройство отключилось.</translation>
    </message>
    <message>
        <source> was cut short or ran on (</source>
        <translation> оборван или слишком длинный (</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> байт)</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on </source>
        <translation>На </translation>
    </message>
    <message>
        <source> where its echo belongs</source>
        <translation> вместо эха запроса пришли другие байты</translation>
    </message>
    <message>
        <source>.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to </source>
        <translation>.
Это помехи, неверная скорость линии или второе устройство на ней: проверьте провод земли и убедитесь, что больше ничего не подключено к </translation>
    </message>
    <message>
        <source>A whole answer came back on </source>
        <translation>Полный ответ пришёл на </translation>
    </message>
    <message>
        <source>, but it does not start with the echo of the request</source>
        <translation>, но он не начинается с эха запроса</translation>
    </message>
    <message>
        <source> with a wrong checksum</source>
        <translation> с неверной контрольной суммой</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>принято</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>порт закрылся, или его устройство отключилось</translation>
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
        <source> after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation> после отправки кадра записи: настройка сервопривода неизвестна, пока её не прочитают</translation>
    </message>
    <message>
        <source>no answer within </source>
        <translation>нет ответа за </translation>
    </message>
    <message>
        <source> ms: </source>
        <translation> ms: </translation>
    </message>
    <message>
        <source>a slow answer: </source>
        <translation>медленный ответ: </translation>
    </message>
    <message>
        <source> bytes by the time-out of </source>
        <translation> байт к истечению тайм-аута </translation>
    </message>
    <message>
        <source> ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <translation> ms, и данные ещё поступают (устройство отвечает медленно: проверьте его питание; более длинный --timeout его дождётся)</translation>
    </message>
    <message>
        <source>the device answered wrongly: </source>
        <translation>устройство ответило неверно: </translation>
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
        <source>, line </source>
        <translation>, строка </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <translation>&quot;%1&quot;%2: %3.
Ничего не загружено: настройка осталась прежней.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Текстовые файлы|*.txt|Все файлы|*.*</translation>
    </message>
    <message>
        <source>the end points </source>
        <translation>конечные точки </translation>
    </message>
    <message>
        <source> are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <translation> не соответствуют ни одному шагу ограничения (1700 + 10 x шаг и 1300 - 10 x шаг)</translation>
    </message>
    <message>
        <source> is missing</source>
        <translation> отсутствует</translation>
    </message>
    <message>
        <source> is not a number: &quot;</source>
        <translation> не является числом: &quot;</translation>
    </message>
    <message>
        <source> is outside </source>
        <translation> вне диапазона от </translation>
    </message>
    <message>
        <source> to </source>
        <translation> до </translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Не удаётся создать файл</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Не удаётся записать файл</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); </source>
        <translation>Это не обычный файл (папка, устройство или канал не могут хранить настройку); </translation>
    </message>
    <message>
        <source>save under another name.</source>
        <translation>сохраните под другим именем.</translation>
    </message>
    <message>
        <source>; it may now hold parts of both the old and the new settings.</source>
        <translation>; теперь в нём могут быть части как старой, так и новой настройки.</translation>
    </message>
    <message>
        <source>choose a text file.</source>
        <translation>выберите текстовый файл.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than </source>
        <translation>Он слишком велик для настройки: больше </translation>
    </message>
    <message>
        <source> KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <translation> KiB, тогда как настройка занимает несколько десятков байт; выберите файл, сохранённый этой программой.</translation>
    </message>
    <message>
        <source> is also an input of this command; give another file name.</source>
        <translation> также является входным файлом этой команды; укажите другое имя файла.</translation>
    </message>
    <message>
        <source> is also </source>
        <translation> также используется как </translation>
    </message>
    <message>
        <source> of this command; give each output a file of its own.</source>
        <translation> этой команды; каждому выводу нужен свой файл.</translation>
    </message>
    <message>
        <source> is a folder; give a file name.</source>
        <translation> — это папка; укажите имя файла.</translation>
    </message>
    <message>
        <source> is a device, a pipe or a socket, not a file; give a file name.</source>
        <translation> — это устройство, канал или сокет, а не файл; укажите имя файла.</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>пустое имя файла; укажите имя файла.</translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>невозможно записать </translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: папка </translation>
    </message>
    <message>
        <source> does not exist.</source>
        <translation> не существует.</translation>
    </message>
    <message>
        <source> is not a folder; give a file in a folder.</source>
        <translation> — не папка; укажите файл в папке.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>cannot make </source>
        <translation>невозможно создать </translation>
    </message>
    <message>
        <source>cannot read </source>
        <translation>невозможно прочитать </translation>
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
  от 1 (мин.) до 50 (макс.)</translation>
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
        <source>How much the servo keeps up its characteristic: at a higher level the diagram&apos;s curve holds its top for longer. Higher is more. Range 1 to 3, factory value 1.</source>
        <translation>В какой мере сервопривод поддерживает свою характеристику: на более высоком уровне кривая на диаграмме дольше держит свою вершину. Больше — сильнее. Диапазон от 1 до 3, заводское значение 1.</translation>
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
        <source>How long the servo waits before it starts its fail-safe operation. Higher is longer. Range 1 to 10, factory value 5.</source>
        <translation>Сколько сервопривод ждёт, прежде чем перейти в аварийный режим (fail-safe). Больше — дольше. Диапазон от 1 до 10, заводское значение 5.</translation>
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
</context>
<context>
    <name>Ports</name>
    <message>
        <source> was found, but the program could not start a thread for it: %1. Close other programs and choose the port again.</source>
        <translation> найден, но программа не смогла создать для него поток: %1. Закройте другие программы и выберите порт снова.</translation>
    </message>
    <message>
        <source> was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %1.</source>
        <translation> найден, но его драйвер отверг параметр линии (1200 bit/s, 8 битов данных, без чётности, один стоповый бит): %1.</translation>
    </message>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1: порт открыт</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 не существует</translation>
    </message>
    <message>
        <source>: checking…</source>
        <translation>: проверка…</translation>
    </message>
    <message>
        <source>A USB serial adapter (</source>
        <translation>USB-адаптер последовательного порта (</translation>
    </message>
    <message>
        <source>) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <translation>) подключён, но последовательного устройства у него нет: вероятно, его занял brltty, драйвер дисплея Брайля.
Если дисплей Брайля не используется, удалите brltty и подключите адаптер заново: sudo apt remove brltty</translation>
    </message>
    <message>
        <source> does not exist</source>
        <translation> не существует</translation>
    </message>
    <message>
        <source> (it is a link to </source>
        <translation> (это ссылка на </translation>
    </message>
    <message>
        <source>, which is not there)</source>
        <translation>, а его нет)</translation>
    </message>
    <message>
        <source>.
Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>.
Подключён ли адаптер? Подключённый адаптер получает собственный номер COM: откройте список портов и выберите номер, подсказка которого его называет (`dravin-cli ports` тоже их перечисляет).</translation>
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
        <source>You may not use </source>
        <translation>Нет прав на использование </translation>
    </message>
    <message>
        <source> (it belongs to the group </source>
        <translation> (он принадлежит группе </translation>
    </message>
    <message>
        <source>).
Join that group: sudo usermod -aG </source>
        <translation>).
Вступите в эту группу: sudo usermod -aG </translation>
    </message>
    <message>
        <source> $USER, then log out and in again.</source>
        <translation> $USER, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>: no group you could join may use it (group </source>
        <translation>: ни одна группа, в которую можно вступить, не имеет к нему доступа (группа </translation>
    </message>
    <message>
        <source>, mode </source>
        <translation>, режим </translation>
    </message>
    <message>
        <source>).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;</source>
        <translation>).
Передайте его группе dialout правилом udev, например KERNEL==&quot;</translation>
    </message>
    <message>
        <source>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <translation>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; в /etc/udev/rules.d/50-serial.rules, затем вступите в эту группу: sudo usermod -aG dialout $USER, выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>занят</translation>
    </message>
    <message>
        <source> is in use by </source>
        <translation> уже использует </translation>
    </message>
    <message>
        <source>another program</source>
        <translation>другая программа</translation>
    </message>
    <message>
        <source>.
End that program, or choose another port.</source>
        <translation>.
Завершите эту программу или выберите другой порт.</translation>
    </message>
    <message>
        <source> names the built-in serial port </source>
        <translation> обозначает встроенный последовательный порт </translation>
    </message>
    <message>
        <source>, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <translation>, но такого порта нет (ядро не нашло за ним UART).
Выберите вместо него порт USB-адаптера: `dravin-cli ports` перечисляет имеющиеся последовательные устройства.</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>не последовательное устройство</translation>
    </message>
    <message>
        <source> is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <translation> — не последовательное устройство. Выберите устройство адаптера, например путь в /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> не открывается: </translation>
    </message>
    <message>
        <source>. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <translation>. Возможно, драйвер отверг параметры линии (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>неверный адрес</translation>
    </message>
    <message>
        <source>. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>. Удалённый порт задаётся как rfc2217://HOST:PORT или socket://HOST:PORT.</translation>
    </message>
    <message>
        <source> port </source>
        <translation> по порту </translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>узел не найден</translation>
    </message>
    <message>
        <source>No name server knows </source>
        <translation>Ни один сервер имён не знает </translation>
    </message>
    <message>
        <source>. Check the name, or give the machine&apos;s IP address.</source>
        <translation>. Проверьте имя или укажите IP-адрес машины.</translation>
    </message>
    <message>
        <source>name server silent</source>
        <translation>сервер имён молчит</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of </source>
        <translation>Сервер имён не ответил на запрос </translation>
    </message>
    <message>
        <source>. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>. Проверьте сетевое подключение и сервер имён или укажите IP-адрес машины.</translation>
    </message>
    <message>
        <source>name server failed</source>
        <translation>ошибка сервера имён</translation>
    </message>
    <message>
        <source>The name server failed to look up </source>
        <translation>Серверу имён не удалось найти </translation>
    </message>
    <message>
        <source>. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>. Проверьте сервер имён или укажите IP-адрес машины.</translation>
    </message>
    <message>
        <source>no such interface</source>
        <translation>нет такого интерфейса</translation>
    </message>
    <message>
        <source>This machine has no network interface </source>
        <translation>На этой машине нет сетевого интерфейса </translation>
    </message>
    <message>
        <source> for </source>
        <translation> для </translation>
    </message>
    <message>
        <source>. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>. `ip -6 address` перечисляет интерфейсы и их локальные адреса канала (link-local).</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>соединение отклонено</translation>
    </message>
    <message>
        <source> refused the connection on port </source>
        <translation> отклонил соединение на порт </translation>
    </message>
    <message>
        <source>: no port server listens there. Check that ser2net runs on </source>
        <translation>: там не слушает ни один сервер портов. Проверьте, что ser2net запущен на </translation>
    </message>
    <message>
        <source> and that its configuration has this port.</source>
        <translation> и что в его конфигурации есть этот порт.</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>нет маршрута</translation>
    </message>
    <message>
        <source>The network has no way to </source>
        <translation>В сети нет пути к </translation>
    </message>
    <message>
        <source>. Check that the machine is on and connected, and its address.</source>
        <translation>. Проверьте, что машина включена и подключена к сети, а также её адрес.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source> did not answer the connection to port </source>
        <translation> не ответил на соединение с портом </translation>
    </message>
    <message>
        <source>. The machine is off, or a firewall drops the connection.</source>
        <translation>. Машина выключена, или брандмауэр отбрасывает соединение.</translation>
    </message>
    <message>
        <source>silent server</source>
        <translation>сервер молчит</translation>
    </message>
    <message>
        <source>The server on </source>
        <translation>Сервер на </translation>
    </message>
    <message>
        <source> took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation> принял соединение и ничего не сказал. Проверьте, что это сервер портов (ser2net) и что порт не занят другим клиентом.</translation>
    </message>
    <message>
        <source>not telnet</source>
        <translation>не telnet</translation>
    </message>
    <message>
        <source> sends plain bytes, not telnet: it is a raw port. Use </source>
        <translation> передаёт простые байты, а не telnet: это raw-порт. Используйте </translation>
    </message>
    <message>
        <source>, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>, или задайте порту telnet(rfc2217) в конфигурации ser2net.</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <translation>нет RFC 2217</translation>
    </message>
    <message>
        <source> speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation> говорит по telnet, но не даёт этой программе настроить линию (COM-PORT-OPTION). Задайте порту telnet(rfc2217) в конфигурации ser2net.</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>соединение закрыто</translation>
    </message>
    <message>
        <source> closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation> сразу закрыл соединение (он обслуживает одного клиента за раз или ещё освобождает устройство): повторите попытку через мгновение.</translation>
    </message>
    <message>
        <source>flooding server</source>
        <translation>поток команд telnet</translation>
    </message>
    <message>
        <source> sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation> непрерывно шлёт команды telnet и не читает ответы: этот сервер портов программа использовать не может. Проверьте, что там слушает.</translation>
    </message>
    <message>
        <source> closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation> закрыл соединение. Порт может быть занят другим клиентом: ser2net обслуживает одного за раз.</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <translation>параметры линии отклонены</translation>
    </message>
    <message>
        <source>. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>. Проверьте, что устройство сервера портов поддерживает 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>failed</source>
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
        <source>the X display </source>
        <translation>X-дисплей </translation>
    </message>
    <message>
        <source>the Wayland display </source>
        <translation>дисплей Wayland </translation>
    </message>
    <message>
        <source> (WAYLAND_DISPLAY, the socket </source>
        <translation> (WAYLAND_DISPLAY, сокет </translation>
    </message>
    <message>
        <source>the platform </source>
        <translation>платформа </translation>
    </message>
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
        <source>, one step down</source>
        <translation>, на шаг меньше</translation>
    </message>
    <message>
        <source>, one step up</source>
        <translation>, на шаг больше</translation>
    </message>
    <message>
        <source> diagram</source>
        <translation> — диаграмма</translation>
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
        <source>Communication failed

</source>
        <translation>Сбой связи

</translation>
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

Клавиши: Tab — переход между элементами, Space — нажатие кнопки, Ctrl+O — загрузка файла настройки, Ctrl+S — его сохранение, F1 — это окно.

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
        <translation>Использование: dravin [--trace FILE] [--demo]
Окно программы настройки сервоприводов. С --trace FILE при каждом обмене всё, что проходит по
последовательной линии, записывается в FILE (обычный или новый файл; - — стандартный поток ошибок):
миллисекунды от запуска, направление, байты в шестнадцатеричном виде, эхо отдельно от ответа
устройства. dravin-cli делает то же в командной строке. Код завершения 1 — дисплей недоступен,
2 — трассировку невозможно открыть, 5 — её не удалось записать.
  --demo          работа с имитацией сервопривода на COM1 только в этом запуске, с собственными
                  параметрами (параметры пользователя и связи портов не затрагиваются)
  --help, -h      эта справка
  --version, -v   версия программы
</translation>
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
</context>
</TS>
