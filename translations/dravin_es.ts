<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: no se pudo escribir el registro &quot;%s&quot; (%s); detenido antes del siguiente servo. La fila del último servo no está en él: anótela a mano, o ejecute verify sobre ese servo
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: el puerto se cerró o su dispositivo desapareció
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; tiene otras columnas que un registro de producción de dravin-cli; se deja como está. Indique el nombre de un archivo nuevo, o de un registro escrito por esta versión
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; es un registro de otra versión de dravin-cli, con otras columnas (%s); se deja como está, para que ningún archivo mezcle dos formatos. Empiece un registro nuevo con otro nombre, p. ej. --log %s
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
        <translation>dravin-cli: --log: no se puede escribir &quot;%s&quot;: %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>el puerto: COM1 a COM8 como los nombra la ventana, una ruta de dispositivo como /dev/serial/by-id/usb-..., o un puerto en otra máquina, rfc2217://HOST:PORT o socket://HOST:PORT (por defecto: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (por defecto), o controller para pasar por el controlador universal</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>escribir el ajuste en FILE, que se sustituye por completo (por defecto: salida estándar)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>el ajuste como un único objeto JSON en lugar de las ocho líneas (scan: un objeto por puerto, una línea cada uno)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>no releer el ajuste después de escribirlo</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>detenerse tras N servos (por defecto: hasta Ctrl-C)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>añadir una fila por servo a este registro de producción CSV (-: salida estándar)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>cuánto tiempo debe estar la línea en silencio para que un servo cuente como retirado (por defecto 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>nombrar el puesto en cada fila del registro</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>nombrar al operario en cada fila del registro</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>nombrar el lote en cada fila del registro</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>hacer que COMn represente la ruta de dispositivo PATH (o la dirección del puerto remoto) que sigue</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>olvidar el enlace de COMn</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>escribir cada fragmento de la línea en FILE con su hora, distinguiendo eco y respuesta (-: salida de error estándar)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>esperar como máximo MS una respuesta (por defecto 3000, scan 237; al menos 142 para read, verify y scan, 150 para program, erase y batch)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>no mostrar nada si todo va bien</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>listar COM1 a COM8 y los dispositivos serie presentes; enlazar o desenlazar un puerto</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>encontrar el puerto de un servo: sondear todos los puertos a la vez, indicar lo que volvió</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>leer el ajuste y escribirlo como archivo de ajuste (o JSON)</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>programar el ajuste de FILE (archivo de ajuste o JSON, - para la entrada estándar), releerlo</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>borrar el servo (volver al ajuste de fábrica) y releerlo</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>comparar el ajuste del servo con FILE</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>bucle de producción: esperar cada servo, programar, verificar, registrar, esperar a que se retire</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Uso: dravin-cli COMANDO [OPCIONES]

Comandos:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help COMANDO: el uso de ese comando</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting: los valores de un ajuste, sus rangos y líneas de archivo</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Opciones de todos los comandos:
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>Uso: dravin-cli %1
%2.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Opciones:
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>Opciones de todos los comandos:
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
Pruebe &apos;dravin-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind y --unbind van de uno en uno</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind necesita la ruta del dispositivo después de COMn</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port necesita un valor no vacío</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan no escribe traza: trace el puerto que encontró con read --trace</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count es un número de servos de 1 a 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle es un número de milisegundos de 100 a 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: el registro guarda cada servo en una línea de texto UTF-8: indíquelo sin saltos de línea, tabuladores ni otros caracteres de control</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station, --operator y --lot se escriben en el registro: indique --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout es un número de milisegundos de %1 a 600000 (la respuesta de %2 ocupa %3 ms en la línea, y el servo necesita un poco más para responder)</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: entregado al controlador universal; no se puede releer, así que el ajuste no está verificado</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: el servo contiene el ajuste del archivo</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s: los puertos son COM1 a COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: no hay carpeta para los enlaces de puertos: este usuario no puede escribir en la carpeta del programa, y no están definidos ni XDG_CONFIG_HOME ni HOME
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d sigue siendo %s: ese enlace va antes que %s, y este usuario no puede modificar su carpeta; elimínelo allí como su propietario
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s no es un enlace; se deja como está
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: no se puede eliminar %s: %s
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
        <translation>dravin-cli: ports: no se puede crear el enlace %s: %s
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
        <translation>dravin-cli: --port %s: los puertos son COM1 a COM8, una ruta de dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT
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
        <translation>dravin-cli: %s no se puede abrir (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: no se pudo escribir la traza %s: %s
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
        <translation>dravin-cli: no se puede escribir en la salida estándar: %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>correcto</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: sus respuestas siguen llegando dañadas (%s): compruebe el conector y la alimentación del servo, o retírelo; se sigue esperando una respuesta completa
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d: %s; ahora es %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>el enlace se eliminó</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>no tenía enlace</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s; el enlace es %s)
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
Dispositivos serie presentes:
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>ninguno (no hay ningún adaptador serie USB conectado)
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Ningún puerto que sondear: cada uno está ocupado, ausente, rechazado o no es una línea serie.</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>respondió un servo</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>respondió el controlador universal</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s: responde un servo con el ajuste que este tenía o con el que se programó; como el ajuste de este no se pudo releer, se considera el mismo servo y no se programa. Si es otro servo, retírelo y vuelva a colocarlo
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: responde tan despacio que sus respuestas se solapan con la petición siguiente; se espera más cada respuesta hasta que llegue una completa
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: el servo en la línea tiene el ajuste recién programado y volvió en menos de 2 s: se considera el último servo vuelto a colocar, así que no se programa otra vez; retírelo
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; terminaba en una fila cortada (una ejecución interrumpida, o un disco lleno); sus últimos %lld bytes se movieron a &quot;%s&quot;, y el registro sigue desde su última fila completa
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>otro programa lo mantiene bloqueado desde hace 10 s</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>la fila cortada de su final no se pudo guardar a su lado</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>un puerto indicado como libre</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1: el archivo tiene %2, el servo tiene %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1: escrito %2, el servo tiene %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1: ajuste de fábrica %2, el servo tiene %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>correcto (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>FALLO: %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>interrumpido: %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>servo %1 de %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>servo %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>esperando al %1 (Ctrl-C para terminar)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>programando el %1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>retire el %1 de la línea</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>detenido tras %n servo de %1</numerusform>
            <numerusform>detenido tras %n servos de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>detenido tras %n servo</numerusform>
            <numerusform>detenido tras %n servos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>%1 correctos, %2 fallidos, %3 interrumpidos</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 correctos, %2 fallidos</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 no es una opción de %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 se indica dos veces</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 necesita un valor no vacío</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>demasiados argumentos para %1</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 necesita un archivo de ajuste (o - para la entrada estándar)</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 necesita --port (COM1 a COM8, una ruta de dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT) o DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target es servo o controller, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante la relectura del ajuste: se escribió, pero no está verificado</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1: escrito, pero la relectura falló: %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1: %n de %2 valores difiere tras el borrado</numerusform>
            <numerusform>dravin-cli: %1: %n de %2 valores difieren tras el borrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1: %n de %2 valores difiere tras la programación</numerusform>
            <numerusform>dravin-cli: %1: %n de %2 valores difieren tras la programación</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: hecho y verificado</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante el borrado del servo: su ajuste es desconocido; verifíquelo antes de usar el servo</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1: detenido por SIG%2 durante la programación del servo: su ajuste es desconocido; verifíquelo antes de usar el servo</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: confirmado por el servo (sin verificar)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante la lectura del ajuste; no se escribió nada</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante la espera del controlador universal; no se le entregó nada</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante la lectura del ajuste</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (asignado automáticamente)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (ningún UART detrás de este puerto integrado)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Sondeando %1 a la vez: una petición de lectura cada uno, %2 ms para la respuesta.</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>Sondeando %1: una petición de lectura cada uno, %2 ms para la respuesta.</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Escuchando en %1 a la vez, a la espera de la trama del controlador universal, %2 ms.</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>Escuchando en %1, a la espera de la trama del controlador universal, %2 ms.</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante el sondeo de los puertos</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: detenido por SIG%2 durante la apertura del puerto; no se envió nada</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P es COM1 a COM8 (como la ventana nombra sus puertos), una ruta de dispositivo, o un puerto serie en otra máquina: rfc2217://HOST:PORT (este programa configura la línea) o socket://HOST:PORT (la línea funciona como la configuró su servidor); HOST es un nombre, una dirección IPv4 o una dirección IPv6 entre corchetes. FILE es un archivo de ajuste tal como lo escribe Guardar en la ventana (también se acepta un archivo de configuración; su novena línea se ignora) o la forma JSON que escribe read (--json); - es la entrada o salida estándar. Una salida, registro o traza debe ser un archivo normal o un archivo nuevo en una carpeta existente, no puede ser ninguna de las entradas del comando y cada uno debe ser un archivo propio; los enlaces se siguen.

Estado de salida: 0 hecho; 1 el dispositivo respondió mal, o verify encontró una diferencia; 2 error de uso o archivo incorrecto; 3 el puerto no se puede abrir; 4 sin respuesta a tiempo; 5 no se pudo escribir un registro, traza o salida; 128+N detenido por la señal N (130 Ctrl-C, 143 SIGTERM). scan: 0 un dispositivo respondió en algún puerto; 3 no se pudo sondear ningún puerto (cada uno está ocupado, ausente, rechazado o no es una línea serie); 4 ninguno respondió.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>valor</translation>
    </message>
    <message>
        <source>range</source>
        <translation>rango</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>valor de fábrica</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>línea del archivo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>Los valores de un ajuste de servo: los siete que edita la ventana y, después, los dos extremos que representa Limit. Un archivo de ajuste los guarda uno por línea, en el orden de &quot;línea del archivo&quot;; JSON y CSV los nombran como aquí.</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>El puerto ya está abierto</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>No se pudo abrir el puerto</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>No se pudo crear el hilo de envío</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>No se pudo crear el hilo de recepción</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Error al configurar la velocidad de transmisión</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Error al configurar el número de bits de datos</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Error al configurar la paridad</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Error al configurar el número de bits de parada</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Falló la configuración del control de flujo</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Falló la configuración del tiempo de espera</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Error al configurar el carácter XON</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Error al configurar el carácter XOFF</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>No se pudo preparar el búfer del puerto</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin ajuste de servos</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>Herramienta de ajuste de servos</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>Leer, editar, programar y borrar el ajuste de un servo programable por una línea serie</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>Leer, editar, programar y borrar el ajuste de un servo programable</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>servo;serie;ajuste;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>taken</source>
        <translation>aceptado</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>el puerto se cerró, o su dispositivo desapareció</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>no volvió nada</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>una respuesta cortada o demasiado larga</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>una respuesta lenta, que aún llegaba al agotarse el tiempo de espera</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>volvieron bytes distintos de la petición donde debía estar su eco</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>no volvió nada, ni siquiera el eco: compruebe el cableado y el puerto</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>solo volvió el eco: compruebe la alimentación y el conector del servo</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>una suma de comprobación errónea: ruido en la línea, o un segundo dispositivo en ella</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>un valor fuera de su rango</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>el dispositivo rechazó la petición</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>la línea se perdió antes de enviar la respuesta</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>una respuesta inesperada</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>el puerto se cerró o su dispositivo desapareció</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>El servo no respondió dentro de %1 ms en %2.
Compruebe el cable, la alimentación del servo y que %3 es el puerto al que está conectado.</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>El controlador universal no respondió dentro de %1 ms en %2.
Compruebe el cable, la alimentación del controlador universal y que %3 es el puerto al que está conectado.</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>No volvió nada en %1 dentro de %2 ms, ni siquiera el eco de la petición.
TX y RX del adaptador no se unen en la línea de señal del servo, %3 no es el puerto del adaptador, o el adaptador no funciona: vea la página de cableado (%4); dravin-cli scan encuentra el puerto en el que está el servo.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Solo volvió el eco de la petición en %1: el adaptador y la línea funcionan, pero el servo no respondió dentro de %2 ms.
Compruebe la alimentación del servo y que su conector esté bien encajado; dravin-cli scan encuentra el puerto en el que responde un servo.</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Volvieron bytes distintos de la petición en %1 donde debía estar su eco, y nada más.
Eso es ruido, una velocidad de línea errónea o un segundo dispositivo en la línea: compruebe el cable de masa y que no haya nada más conectado a %2.</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>Volvieron bytes distintos de la petición en %1 donde debía estar su eco (%n byte, sin respuesta).
Eso es ruido, una velocidad de línea errónea o un segundo dispositivo en la línea: compruebe el cable de masa y que no haya nada más conectado a %2.</numerusform>
            <numerusform>Volvieron bytes distintos de la petición en %1 donde debía estar su eco (%n bytes, sin respuesta).
Eso es ruido, una velocidad de línea errónea o un segundo dispositivo en la línea: compruebe el cable de masa y que no haya nada más conectado a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>La respuesta en %1 llegó cortada o demasiado larga (%n byte).
Eso es ruido en la línea o un segundo dispositivo en ella: compruebe el cable y que no haya nada más conectado a %2.</numerusform>
            <numerusform>La respuesta en %1 llegó cortada o demasiado larga (%n bytes).
Eso es ruido en la línea o un segundo dispositivo en ella: compruebe el cable y que no haya nada más conectado a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Volvió una respuesta completa en %1, pero no empieza con el eco de la petición.
Eso es ruido en la línea o un segundo dispositivo en ella: compruebe el cable y que no haya nada más conectado a %2.</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Volvió una respuesta completa en %1 con una suma de comprobación errónea.
Eso es ruido en la línea o un segundo dispositivo en ella: compruebe el cable y que no haya nada más conectado a %2.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>La respuesta en %1 contiene un valor fuera de su rango.
El ajuste del servo puede estar dañado: use Programar para escribir en él un ajuste propio.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>La respuesta en %1 contiene un valor fuera de su rango.
El ajuste del controlador universal puede estar dañado: use Programar para escribir en él un ajuste propio.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>La respuesta en %1 contiene un valor fuera de su rango: %2 es %3, pero debe estar entre %4 y %5.
El ajuste del servo puede estar dañado: use Programar para escribir en él un ajuste propio.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>La respuesta en %1 contiene un valor fuera de su rango: %2 es %3, pero debe estar entre %4 y %5.
El ajuste del controlador universal puede estar dañado: use Programar para escribir en él un ajuste propio.</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>El controlador universal en %1 envió una trama de borrado, no un ajuste.</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>El controlador universal en %1 pidió algo distinto del ajuste.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>Compruebe para qué está configurado el controlador universal y luego pulse Reintentar.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>Compruebe para qué está configurado el controlador universal y luego ejecute el comando de nuevo.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>El servo en %1 no confirmó el comando Leer.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>El servo en %1 no confirmó el comando Programar.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>El servo en %1 no confirmó el comando Borrar.</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Pulse Reintentar; si vuelve a negarse, compruebe la alimentación del servo.</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Ejecute el comando de nuevo; si vuelve a negarse, compruebe la alimentación del servo.</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>La respuesta del servo en %1 seguía llegando cuando se agotó el tiempo de espera de %2 ms (%n byte hasta entonces): responde lentamente.</numerusform>
            <numerusform>La respuesta del servo en %1 seguía llegando cuando se agotó el tiempo de espera de %2 ms (%n bytes hasta entonces): responde lentamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>La respuesta del controlador universal en %1 seguía llegando cuando se agotó el tiempo de espera de %2 ms (%n byte hasta entonces): responde lentamente.</numerusform>
            <numerusform>La respuesta del controlador universal en %1 seguía llegando cuando se agotó el tiempo de espera de %2 ms (%n bytes hasta entonces): responde lentamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>Compruebe su alimentación y luego pulse Reintentar.</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>Compruebe su alimentación; un --timeout más largo lo esperará.</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>La trama del comando Programar ya había salido: el ajuste del servo es desconocido hasta que se lea.</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>La trama del comando Borrar ya había salido: el ajuste del servo es desconocido hasta que se lea.</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>Cuando el dispositivo vuelva, Reintentar abre el puerto de nuevo.</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>Cuando el dispositivo vuelva, ejecute el comando de nuevo.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1: la línea se perdió antes de enviar la respuesta; el controlador universal no recibió la confirmación de su ajuste.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1: la línea se perdió antes de enviar la respuesta; el controlador universal no recibió el ajuste.</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 se cerró, o su dispositivo desapareció.</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>el puerto se cerró o su dispositivo desapareció después de enviarse la trama de programación: el ajuste del servo es desconocido hasta que se lea</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>ninguna respuesta dentro de %1 ms: %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>una respuesta lenta: %n byte al agotarse el tiempo de espera de %1 ms, y aún llegan más (el dispositivo responde lentamente: compruebe su alimentación; un --timeout más largo lo esperará)</numerusform>
            <numerusform>una respuesta lenta: %n bytes al agotarse el tiempo de espera de %1 ms, y aún llegan más (el dispositivo responde lentamente: compruebe su alimentación; un --timeout más largo lo esperará)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>el dispositivo respondió mal: %1 (%2, %n byte)</numerusform>
            <numerusform>el dispositivo respondió mal: %1 (%2, %n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>La configuración no se puede guardar: ni XDG_CONFIG_HOME ni HOME indican una carpeta para ella.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Archivos de texto|*.txt|Todos los archivos|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>un nombre de archivo vacío; indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>los extremos %1 y %2 no corresponden a ningún paso de Límite (1700 + 10 x paso y 1300 - 10 x paso)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 no es un número: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 %2 está fuera del rango de %3 a %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>No se puede leer el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>No se puede escribir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>No es un archivo normal (una carpeta, un dispositivo o una tubería no pueden contener un ajuste); guarde con otro nombre.</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>No es un archivo normal (una carpeta, un dispositivo o una tubería no pueden contener un ajuste); elija un archivo de texto.</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1; ahora puede contener partes del ajuste antiguo y del nuevo.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>Es demasiado grande para contener un ajuste: más de %1 KiB, cuando un ajuste ocupa unas pocas decenas de bytes; elija un archivo guardado por este programa.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>no se puede crear %1: %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 es también una entrada de este comando; indique otro nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 es también el registro de este comando; dé a cada salida un archivo propio.</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 es también la salida de este comando; dé a cada salida un archivo propio.</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 es una carpeta; indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 es un dispositivo, una tubería o un socket, no un archivo; indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>no se puede escribir %1: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>no se puede escribir %1: %2 no es una carpeta; indique un archivo dentro de una carpeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot;, línea %2: %3.
No se cargó nada: el ajuste queda como estaba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot;: %2.
No se cargó nada: el ajuste queda como estaba.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1, línea %2: %3</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>Estiram. pulso</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>Ajusta el mantenimiento de una característica</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  de 1(Bajo) a 3(Alto)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>Ajusta la velocidad de funcionamiento</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Reacción inicial</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>Ajusta la reacción inicial del servo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  de 1(Bajo) a 10(Alto)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Banda muerta</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>Ajusta la banda neutra</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  de 1(Mín) a 5(Máx)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortiguación</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>Ajusta el frenado al detenerse</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>Ajusta el tiempo hasta que empieza el modo<byte value="xd"/>
 a prueba de fallos (fail-safe)</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    de 1(Mín) a 10(Máx)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>Ajusta el límite del ángulo de trabajo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  de 0(Mín) a 50(Máx)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【Leer】<byte value="xd"/>
 Leer los datos del destino</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【Programar】<byte value="xd"/>
 Escribir los datos en el destino</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【Borrar】<byte value="xd"/>
 Volver al ajuste de fábrica</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【Cargar】<byte value="xd"/>
 Cargar un archivo de ajuste</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【Guardar】<byte value="xd"/>
 Guardar un archivo de ajuste</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【Salir】<byte value="xd"/>
 Salir del programa</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【Puerto】<byte value="xd"/>
 Elegir el número de puerto</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Destino】<byte value="xd"/>
 Elegir el destino</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>Lo rápido que se mueve el servo. Más alto es más rápido. Rango de 1 a 3, valor de fábrica 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>Con qué fuerza reacciona el servo al principio, cuando empieza a moverse. Más alto es más fuerte. Rango de 1 a 10, valor de fábrica 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>Lo ancha que es la banda neutra: la banda en torno al centro en la que el servo no reacciona. Más alto es más ancha. Rango de 1 a 5, valor de fábrica 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>Cómo frena el servo al detenerse: con 1 rebasa un poco el punto de parada y vuelve, con 2 se detiene sin rebasarlo. Más alto frena más fuerte. Rango de 1 a 2, valor de fábrica 1.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Cuánto puede girar el servo a cada lado del centro: el límite de su ángulo de trabajo, que fija los dos extremos, Extremo superior y Extremo inferior. Más alto es más amplio. Rango de 0 a 50, valor de fábrica 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>El extremo superior del ángulo de trabajo, fijado por Límite: 1700 más 10 por cada paso de Límite, tan por encima del centro 1500 como Extremo inferior queda por debajo. Más alto es más amplio. Rango de 1700 a 2200, valor de fábrica 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>El extremo inferior del ángulo de trabajo, fijado por Límite: 1300 menos 10 por cada paso de Límite, tan por debajo del centro 1500 como Extremo superior queda por encima. Más bajo es más amplio. Rango de 800 a 1300, valor de fábrica 1000.</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>Cuánto tiempo mantiene el servo su empuje una vez que ha empezado a moverse, en niveles: con un nivel más alto, la curva del diagrama mantiene su máximo durante más tiempo, así que el servo sigue empujando más tiempo hacia la posición indicada. Súbalo cuando el servo se quede corto o ceda bajo carga; bájelo cuando se pase de la posición o se caliente. Rango de 1 a 3 niveles, valor de fábrica 1.</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>Cuánto espera el servo, en niveles, antes de entrar en el modo a prueba de fallos (fail-safe): un nivel más alto espera más. Bájelo para que un servo bloqueado o que ha perdido la señal se proteja antes; súbalo cuando el servo entre en el modo a prueba de fallos durante el trabajo normal con mucha carga. Rango de 1 a 10 niveles, valor de fábrica 5.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 listo</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 no existe</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>no es un dispositivo serie</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>dirección errónea</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>máquina no encontrada</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>servidor de nombres mudo</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>fallo del servidor de nombres</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>no existe la interfaz</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>sin ruta</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>servidor mudo</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>no es telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>sin RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>conexión cerrada</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>servidor que envía sin fin</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>ajustes de línea rechazados</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>abierto aquí</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>No se pudo abrir COM%1: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>/proc oculta aquí los procesos de otros usuarios (hidepid), así que un programa de otro usuario puede ocupar %1 sin que se vea y quedarse con las respuestas.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Aquí se ejecutan procesos cuyos archivos abiertos este usuario no puede ver (de otro usuario, por ejemplo): uno de ellos puede ocupar %1 y quedarse con las respuestas.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>%1, un programa conocido por ocupar puertos serie, se ejecuta aquí, y este usuario no puede ver qué puertos ocupa: puede ocupar %2 y quedarse con las respuestas.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, programas conocidos por ocupar puertos serie, se ejecutan aquí, y este usuario no puede ver qué puertos ocupan: uno de ellos puede ocupar %2 y quedarse con las respuestas.</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>Si aquí nada lo necesita, deténgalo: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>Si aquí nada los necesita, deténgalos: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>Para saber quién ocupa el puerto, mire como un usuario que pueda ver todos los procesos: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>baja latencia no admitida</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>baja latencia pedida al abrir</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>temporizador de latencia %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>baja latencia activada</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>baja latencia desactivada</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>Un adaptador serie USB (%1) está conectado pero no tiene dispositivo serie: probablemente lo ha tomado brltty, un controlador de líneas braille.
Si no usa ninguna línea braille, desinstale brltty y vuelva a conectar el adaptador: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 no existe (es un enlace a %2, que no existe).</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>¿Está conectado el adaptador? Un adaptador conectado recibe un número COM propio: abra la lista de puertos y elija el número cuya descripción emergente lo nombra (`dravin-cli ports` también los lista).</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>No tiene permiso para usar %1 (pertenece al grupo %2).
Únase a ese grupo: sudo usermod -aG %2 $USER, y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>No tiene permiso para usar %1: ningún grupo al que pueda unirse puede usarlo (grupo %2, modo %3).
Haga que una regla udev lo asigne al grupo dialout, p. ej. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; en /etc/udev/rules.d/50-serial.rules, y luego únase a ese grupo: sudo usermod -aG dialout $USER, y cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 está en uso por otro programa.
Cierre ese programa, o elija otro puerto.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 está en uso por %2.
Cierre ese programa, o elija otro puerto.</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 designa el puerto serie integrado %2, pero no hay ningún puerto así instalado (el núcleo no encontró ningún UART detrás).
Elija en su lugar el puerto de un adaptador USB: `dravin-cli ports` lista los dispositivos serie presentes.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 no es un dispositivo serie. Elija el dispositivo del adaptador, por ejemplo una ruta /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 no se puede abrir: %2. Puede que el controlador haya rechazado los ajustes de línea (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1: %2. Un puerto remoto se escribe rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>Ningún servidor de nombres conoce %1. Compruebe el nombre, o indique la dirección IP de la máquina.</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>El servidor de nombres no respondió a la consulta de %1. Compruebe la conexión de red y el servidor de nombres, o indique la dirección IP de la máquina.</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>El servidor de nombres no pudo resolver %1. Compruebe el servidor de nombres, o indique la dirección IP de la máquina.</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>Esta máquina no tiene la interfaz de red %2 para %1. `ip -6 address` lista las interfaces y sus direcciones de enlace local.</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 rechazó la conexión en el puerto %2: ningún servidor de puertos escucha ahí. Compruebe que ser2net se ejecuta en %1 y que su configuración incluye este puerto.</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>La red no tiene ruta hacia %1. Compruebe que la máquina está encendida y conectada, y su dirección.</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 no respondió a la conexión al puerto %2. La máquina está apagada, o un cortafuegos descarta la conexión.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>El servidor en %1, puerto %2, aceptó la conexión y no dijo nada. Compruebe que es un servidor de puertos (ser2net) y que ningún otro cliente ocupa el puerto.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>El servidor en %1, puerto %2, envía bytes sin más, no telnet: es un puerto en modo raw. Use %3, o asigne al puerto telnet(rfc2217) en la configuración de ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>El servidor en %1, puerto %2, habla telnet pero no deja que este programa configure la línea (COM-PORT-OPTION). Asigne al puerto telnet(rfc2217) en la configuración de ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>El servidor en %1, puerto %2, cerró la conexión al instante (atiende a un cliente a la vez, o aún está liberando el dispositivo): inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>El servidor en %1, puerto %2, envía comandos telnet sin fin y no lee las respuestas: no es un servidor de puertos que este programa pueda usar. Compruebe qué escucha ahí.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>El servidor en %1, puerto %2, cerró la conexión. Puede que otro cliente ocupe el puerto: ser2net atiende a uno a la vez.</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1: %2. Compruebe que el dispositivo del servidor de puertos puede funcionar a 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 se encontró, pero el programa no pudo iniciar un hilo para él: %2. Cierre otros programas y elija el puerto de nuevo.</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 se encontró, pero su controlador rechazó un ajuste de línea (1200 bit/s, 8 bits de datos, sin paridad, un bit de parada): %2.</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1: comprobando…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>Lectura completada</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>Fallo de comunicación</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>Compruebe la conexión del cable o la alimentación del servo</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>Compruebe la conexión del cable o la alimentación del controlador universal</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>Estiram. pulso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Reacción inicial</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Banda muerta</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortiguación</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>Extremo superior</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>Extremo inferior</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>sin pantalla</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s: no se puede alcanzar %s.
Inícielo en una sesión de escritorio, haga que DISPLAY apunte a un servidor X en marcha o WAYLAND_DISPLAY a un compositor Wayland en marcha, o ejecútelo en un servidor X virtual: xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>Prepare un<byte value="xd"/>
controlador universal</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>El controlador universal<byte value="xd"/>
no puede borrar</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>Leer toma el ajuste del servo (o del controlador universal elegido en Destino), Programar escribe en él el ajuste de la ventana, Borrar devuelve el servo a su ajuste de fábrica.
N.º puerto elige el puerto; la descripción emergente de cada elemento nombra el dispositivo que hay detrás.

Teclas: Tab pasa de un control a otro, Espacio pulsa un botón, Ctrl+O carga un archivo de ajuste, Ctrl+S guarda uno, F1 muestra este cuadro.

Cómo se cablea un servo a un adaptador serie USB, y qué indica una línea muda: %2. En qué puerto está el servo: dravin-cli scan los sondea todos a la vez.

El ajuste y el puerto elegido se guardan en %1.</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>ningún archivo (no están definidos ni XDG_CONFIG_HOME ni HOME)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>Ajuste de servo V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>N.º puerto</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>dravin: opción desconocida %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace necesita un nombre de archivo
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace se indica dos veces
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: no se pudo escribir la traza %s: %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: no se encontró pantalla (DISPLAY no está definido); ejecútelo con xvfb-run, p. ej.: xvfb-run -a %s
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
        <translation>dravin: demo: un servo simulado en COM1 (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>el servo simulado (dravin-servo-sim) no está instalado junto al programa</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>no hay carpeta para la demo: %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 no arrancó: %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 no dio ninguna línea</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>la pantalla X %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>la pantalla Wayland %1 (WAYLAND_DISPLAY, socket %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>la plataforma %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, un paso abajo</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, un paso arriba</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>Diagrama de %1</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>Fallo de comunicación

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>En el diagrama, el verde indica un ajuste bajo, el amarillo uno medio y el rojo uno alto.</translation>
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
        <translation>Uso: dravin [--trace FILE] [--demo]
La ventana de la herramienta de ajuste de servos. Con --trace FILE, cada
intercambio escribe lo que pasa por la línea serie en FILE (un archivo normal o
uno nuevo; - para la salida de error estándar): milisegundos desde el inicio,
dirección, los bytes en hexadecimal, el eco separado de la respuesta del
dispositivo. dravin-cli hace lo mismo en la línea de comandos. Estado de salida
1 si no se puede alcanzar la pantalla, 2 si la traza no se puede abrir, 5 si no
se pudo escribir.
  --demo          funcionar con un servo simulado en COM1, solo en esta
                  ejecución, con una configuración propia (la configuración y
                  los enlaces de puertos del usuario quedan como están)
  --help, -h      este texto
  --version, -v   la versión
</translation>
    </message>
</context>
</TS>
