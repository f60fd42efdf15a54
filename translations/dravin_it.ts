<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: impossibile scrivere il registro &quot;%s&quot; (%s); fermato prima del servo successivo. La riga dell&apos;ultimo servo non vi è contenuta: annotarla a mano, oppure eseguire verify su quel servo
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: la porta è stata chiusa o il suo dispositivo è scomparso
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; ha colonne diverse da un registro di produzione di dravin-cli; viene lasciato com&apos;è. Indicare il nome di un file nuovo, o di un registro scritto da questa versione
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; è un registro di un&apos;altra versione di dravin-cli, con altre colonne (%s); viene lasciato com&apos;è, perché nessun file mescoli due formati. Iniziare un nuovo registro con un nuovo nome, ad es. --log %s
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
        <translation>dravin-cli: --log: impossibile scrivere &quot;%s&quot;: %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>la porta: da COM1 a COM8 come le chiama la finestra, un percorso di dispositivo come /dev/serial/by-id/usb-..., o una porta su un&apos;altra macchina, rfc2217://HOST:PORT o socket://HOST:PORT (predefinito: $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (predefinito), oppure controller per passare dal controller universale</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>scrivere l&apos;impostazione in FILE, sostituito per intero (predefinito: standard output)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>l&apos;impostazione come un unico oggetto JSON invece delle otto righe (scan: un oggetto per porta, una riga ciascuno)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>non rileggere l&apos;impostazione dopo averla scritta</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>fermarsi dopo N servi (predefinito: fino a Ctrl-C)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>aggiungere una riga per servo a questo registro di produzione CSV (-: standard output)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>per quanto tempo la linea deve restare silenziosa prima che un servo sia considerato rimosso (predefinito 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>indicare la postazione in ogni riga del registro</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>indicare l&apos;operatore in ogni riga del registro</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>indicare il lotto in ogni riga del registro</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>far corrispondere COMn al percorso di dispositivo PATH (o all&apos;indirizzo della porta remota) che segue</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>dimenticare il collegamento di COMn</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>scrivere ogni blocco sulla linea in FILE con il suo orario, distinguendo eco e risposta (-: standard error)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>attendere una risposta al massimo MS (predefinito 3000, scan 237; almeno 142 per read, verify e scan, 150 per program, erase e batch)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>non stampare nulla in caso di successo</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>questo testo</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versione</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>elencare da COM1 a COM8 e i dispositivi seriali presenti; collegare o scollegare una porta</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>trovare la porta di un servo: sondare tutte le porte insieme, riferire cosa è tornato</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>leggere l&apos;impostazione e scriverla come file di impostazione (o JSON)</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>programmare l&apos;impostazione di FILE (file di impostazione o JSON, - per lo standard input), rileggerla</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>cancellare il servo riportandolo all&apos;impostazione di fabbrica, rileggerla</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>confrontare l&apos;impostazione del servo con FILE</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>ciclo di produzione: attendere ogni servo, programmare, verificare, registrare, attendere che sia rimosso</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Uso: dravin-cli COMANDO [OPZIONI]

Comandi:
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help COMANDO: l&apos;uso di quel comando</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting: i valori di un&apos;impostazione, i loro intervalli e le righe del file</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Opzioni di ogni comando:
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
        <translation>Opzioni:
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>Opzioni di ogni comando:
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
Provare &apos;dravin-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind e --unbind vanno usati uno alla volta</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind richiede il percorso del dispositivo dopo COMn</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port richiede un valore, non vuoto</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan non scrive tracce: tracciare la porta trovata con read --trace</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count è un numero di servi da 1 a 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle è un numero di millisecondi da 100 a 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot;: il registro tiene ogni servo su una riga di testo UTF-8: indicarlo senza a capo, tabulazioni o altri caratteri di controllo</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station, --operator e --lot vengono scritti nel registro: indicare --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout è un numero di millisecondi da %1 a 600000 (la risposta di %2 occupa %3 ms sulla linea, e il servo ha bisogno di un po&apos; di più per rispondere)</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: consegnata al controller universale; non può essere riletta, quindi l&apos;impostazione non è verificata</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify: il servo contiene l&apos;impostazione del file</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s: le porte sono da COM1 a COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: nessuna cartella per i collegamenti delle porte: questo utente non può scrivere nella cartella del programma, e né XDG_CONFIG_HOME né HOME sono impostati
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d resta %s: quel collegamento viene prima di %s, e la sua cartella non può essere modificata da questo utente; rimuoverlo lì come suo proprietario
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s non è un collegamento; viene lasciato com&apos;è
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: impossibile rimuovere %s: %s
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
        <translation>dravin-cli: ports: impossibile creare il collegamento %s: %s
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
        <translation>dravin-cli: --port %s: le porte sono da COM1 a COM8, un percorso di dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT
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
        <translation>dravin-cli: %s non può essere aperta (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: impossibile scrivere la traccia %s: %s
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
        <translation>dravin-cli: impossibile scrivere sullo standard output: %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>superato</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: le sue risposte continuano a tornare danneggiate (%s): controllare il connettore e l&apos;alimentazione del servo, oppure rimuoverlo; si attende ancora una risposta completa
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d: %s; ora è %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>il collegamento è stato rimosso</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>non aveva collegamenti</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s; il collegamento è %s)
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
Dispositivi seriali presenti:
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>nessuno (nessun adattatore seriale USB è collegato)
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Nessuna porta da sondare: ognuna è occupata, assente, rifiutata o non è una linea seriale.</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>ha risposto un servo</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>ha risposto il controller universale</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s: risponde un servo con l&apos;impostazione che questo aveva o su cui è stato programmato; poiché l&apos;impostazione di questo non è stata riletta, viene considerato lo stesso e non viene programmato. Se è un altro servo, toglierlo e rimetterlo
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s: risponde così lentamente che le sue risposte si sovrappongono alla richiesta successiva; ogni risposta viene attesa più a lungo, finché una arriva completa
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s: il servo sulla linea ha l&apos;impostazione appena programmata ed è tornato entro 2 s: viene considerato l&apos;ultimo servo rimesso, quindi non viene riprogrammato; toglierlo
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; terminava con una riga troncata (un&apos;esecuzione interrotta, o un disco pieno); i suoi ultimi %lld byte sono stati spostati in &quot;%s&quot;, e il registro prosegue dalla sua ultima riga completa
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>un altro programma lo tiene bloccato da 10 s</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>non è stato possibile conservare accanto la riga troncata alla sua fine</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>una porta indicata come libera</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1: il file ha %2, il servo ha %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1: scritto %2, il servo ha %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1: valore di fabbrica %2, il servo ha %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>superato (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>FALLITO: %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>interrotto: %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>servo %1 di %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>servo %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>in attesa del %1 (Ctrl-C termina)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>programmazione del %1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>togliere il %1 dalla linea</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>fermato dopo %n servo su %1</numerusform>
            <numerusform>fermato dopo %n servi su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>fermato dopo %n servo</numerusform>
            <numerusform>fermato dopo %n servi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>%1 superati, %2 falliti, %3 interrotti</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 superati, %2 falliti</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 non è un&apos;opzione di %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 è indicata due volte</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 richiede un valore non vuoto</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>troppi argomenti per %1</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 richiede un file di impostazione (o - per lo standard input)</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 richiede --port (da COM1 a COM8, un percorso di dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT) o DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target è servo o controller, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante la rilettura dell&apos;impostazione: è stata scritta, ma non è verificata</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1: impostazione scritta, ma la rilettura non è riuscita: %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1: %n valore su %2 differisce dopo la cancellazione</numerusform>
            <numerusform>dravin-cli: %1: %n valori su %2 differiscono dopo la cancellazione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1: %n valore su %2 differisce dopo la programmazione</numerusform>
            <numerusform>dravin-cli: %1: %n valori su %2 differiscono dopo la programmazione</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: eseguito e verificato</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante la cancellazione del servo: la sua impostazione è sconosciuta; verificarla prima dell&apos;uso</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante la programmazione del servo: la sua impostazione è sconosciuta; verificarla prima dell&apos;uso</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1: confermato dal servo (non verificato)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante la lettura dell&apos;impostazione; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante l&apos;attesa del controller universale; non gli è stato consegnato nulla</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante la lettura dell&apos;impostazione</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (assegnato automaticamente)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (nessuna UART dietro questa porta integrata)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Sondaggio simultaneo di %1: una richiesta di lettura per porta, %2 ms per la risposta.</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>Sondaggio di %1: una richiesta di lettura, %2 ms per la risposta.</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>In ascolto contemporaneamente su %1 in attesa della trama del controller universale, %2 ms.</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>In ascolto su %1 in attesa della trama del controller universale, %2 ms.</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante il sondaggio delle porte</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1: interrotto da SIG%2 durante l&apos;apertura della porta; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P è una porta da COM1 a COM8 (come la finestra chiama le sue porte), un percorso di dispositivo o una porta seriale su un&apos;altra macchina: rfc2217://HOST:PORT (questo programma imposta la linea) o socket://HOST:PORT (la linea funziona come l&apos;ha impostata il suo server); HOST è un nome, un indirizzo IPv4 o un indirizzo IPv6 tra parentesi quadre. FILE è un file di impostazione come lo scrive il pulsante Salva della finestra (è accettato anche un file delle preferenze; la sua nona riga viene ignorata) o la forma JSON che scrive read (--json); - è lo standard input o lo standard output. Un output, un registro o una traccia deve essere un file regolare o un file nuovo in una cartella esistente, diverso da ogni input del comando e ciascuno un file a sé; i collegamenti simbolici vengono seguiti.

Stato di uscita: 0 eseguito; 1 il dispositivo ha risposto in modo errato, o verify ha trovato una differenza; 2 errore d&apos;uso o file non valido; 3 la porta non può essere aperta; 4 nessuna risposta in tempo; 5 impossibile scrivere un registro, una traccia o un output; 128+N interrotto dal segnale N (130 Ctrl-C, 143 SIGTERM). scan: 0 un dispositivo ha risposto su una porta; 3 nessuna porta ha potuto essere sondata (ognuna è occupata, assente, rifiutata o non è una linea seriale); 4 nessuno ha risposto.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>valore</translation>
    </message>
    <message>
        <source>range</source>
        <translation>intervallo</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabbrica</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>riga del file</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>I valori di un&apos;impostazione del servo: i sette che la finestra modifica, poi i due estremi che Limit rappresenta. Un file di impostazione li contiene uno per riga, nell&apos;ordine di &quot;riga del file&quot;; JSON e CSV li chiamano come qui.</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>La porta è già aperta</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Impossibile aprire la porta</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Impossibile creare il thread di trasmissione</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Impossibile creare il thread di ricezione</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Errore nell&apos;impostazione della velocità di trasmissione</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Errore nell&apos;impostazione del numero di bit di dati</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Errore nell&apos;impostazione della parità</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Errore nell&apos;impostazione del numero di bit di stop</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Impostazione del controllo di flusso non riuscita</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Impostazione del timeout non riuscita</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Errore nell&apos;impostazione del carattere XON</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Errore nell&apos;impostazione del carattere XOFF</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Impossibile preparare il buffer della porta</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin – impostazione servo</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>Strumento di impostazione servo</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>Leggere, modificare, programmare e cancellare l&apos;impostazione di un servo programmabile tramite una linea seriale</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>Leggere, modificare, programmare e cancellare l&apos;impostazione di un servo programmabile</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>servo;seriale;impostazione;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>taken</source>
        <translation>accettato</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>la porta è stata chiusa, o il suo dispositivo è scomparso</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>non è tornato nulla</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>una risposta troncata o troppo lunga</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>una risposta lenta, ancora in arrivo allo scadere del timeout</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>byte diversi dalla richiesta sono tornati al posto della sua eco</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>non è tornato nulla, nemmeno l&apos;eco: controllare il cablaggio e la porta</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>è tornata solo l&apos;eco: controllare l&apos;alimentazione e il connettore del servo</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>un checksum errato: disturbi sulla linea, o un secondo dispositivo collegato</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>un valore fuori dal suo intervallo</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>il dispositivo ha rifiutato la richiesta</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>la linea si è persa prima dell&apos;invio della risposta</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>una risposta inattesa</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>la porta è stata chiusa o il suo dispositivo è scomparso</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>Il servo non ha risposto entro %1 ms su %2.
Controllare il cavo, l&apos;alimentazione del servo, e che %3 sia la porta a cui è collegato.</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>Il controller universale non ha risposto entro %1 ms su %2.
Controllare il cavo, l&apos;alimentazione del controller universale, e che %3 sia la porta a cui è collegato.</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>Su %1 non è tornato nulla entro %2 ms, nemmeno l&apos;eco della richiesta.
TX e RX dell&apos;adattatore non sono uniti sulla linea di segnale del servo, %3 non è la porta dell&apos;adattatore, oppure l&apos;adattatore non funziona: vedere la pagina sul cablaggio (%4); dravin-cli scan trova la porta a cui è collegato il servo.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Su %1 è tornata solo l&apos;eco della richiesta: l&apos;adattatore e la linea funzionano, ma il servo non ha risposto entro %2 ms.
Controllare l&apos;alimentazione del servo e che il suo connettore sia ben inserito; dravin-cli scan trova la porta su cui risponde un servo.</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Su %1, al posto dell&apos;eco della richiesta, sono tornati byte diversi dalla richiesta, e nient&apos;altro.
Si tratta di disturbi, di una velocità di linea errata o di un secondo dispositivo sulla linea: controllare il filo di massa, e che nient&apos;altro sia collegato a %2.</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>Su %1, al posto dell&apos;eco della richiesta, sono tornati byte diversi dalla richiesta (%n byte, nessuna risposta).
Si tratta di disturbi, di una velocità di linea errata o di un secondo dispositivo sulla linea: controllare il filo di massa, e che nient&apos;altro sia collegato a %2.</numerusform>
            <numerusform>Su %1, al posto dell&apos;eco della richiesta, sono tornati byte diversi dalla richiesta (%n byte, nessuna risposta).
Si tratta di disturbi, di una velocità di linea errata o di un secondo dispositivo sulla linea: controllare il filo di massa, e che nient&apos;altro sia collegato a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>La risposta su %1 era troncata o troppo lunga (%n byte).
Si tratta di disturbi sulla linea o di un secondo dispositivo collegato: controllare il cavo, e che nient&apos;altro sia collegato a %2.</numerusform>
            <numerusform>La risposta su %1 era troncata o troppo lunga (%n byte).
Si tratta di disturbi sulla linea o di un secondo dispositivo collegato: controllare il cavo, e che nient&apos;altro sia collegato a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Su %1 è tornata una risposta completa, ma non inizia con l&apos;eco della richiesta.
Si tratta di disturbi sulla linea o di un secondo dispositivo collegato: controllare il cavo, e che nient&apos;altro sia collegato a %2.</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Su %1 è tornata una risposta completa con un checksum errato.
Si tratta di disturbi sulla linea o di un secondo dispositivo collegato: controllare il cavo, e che nient&apos;altro sia collegato a %2.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>La risposta su %1 contiene un valore fuori dal suo intervallo.
L&apos;impostazione nel servo potrebbe essere danneggiata: programmarvi un&apos;impostazione propria.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>La risposta su %1 contiene un valore fuori dal suo intervallo.
L&apos;impostazione nel controller universale potrebbe essere danneggiata: programmarvi un&apos;impostazione propria.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>La risposta su %1 contiene un valore fuori dal suo intervallo: %2 vale %3, ma deve essere da %4 a %5.
L&apos;impostazione nel servo potrebbe essere danneggiata: programmarvi un&apos;impostazione propria.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>La risposta su %1 contiene un valore fuori dal suo intervallo: %2 vale %3, ma deve essere da %4 a %5.
L&apos;impostazione nel controller universale potrebbe essere danneggiata: programmarvi un&apos;impostazione propria.</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Il controller universale su %1 ha inviato una trama di cancellazione, non un&apos;impostazione.</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>Il controller universale su %1 ha chiesto qualcosa di diverso dall&apos;impostazione.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>Controllare quale operazione è impostata sul controller universale, poi premere Riprova.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>Controllare quale operazione è impostata sul controller universale, poi eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Il servo su %1 non ha confermato il comando Leggi.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>Il servo su %1 non ha confermato il comando Programma.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>Il servo su %1 non ha confermato il comando Cancella.</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Premere Riprova; se rifiuta di nuovo, controllare l&apos;alimentazione del servo.</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Eseguire di nuovo il comando; se rifiuta di nuovo, controllare l&apos;alimentazione del servo.</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>La risposta del servo su %1 stava ancora arrivando quando è scaduto il timeout di %2 ms (%n byte fino a quel momento): il servo risponde lentamente.</numerusform>
            <numerusform>La risposta del servo su %1 stava ancora arrivando quando è scaduto il timeout di %2 ms (%n byte fino a quel momento): il servo risponde lentamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>La risposta del controller universale su %1 stava ancora arrivando quando è scaduto il timeout di %2 ms (%n byte fino a quel momento): il controller risponde lentamente.</numerusform>
            <numerusform>La risposta del controller universale su %1 stava ancora arrivando quando è scaduto il timeout di %2 ms (%n byte fino a quel momento): il controller risponde lentamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>Controllarne l&apos;alimentazione, poi premere Riprova.</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>Controllarne l&apos;alimentazione; con un --timeout più lungo il programma ne attende la risposta.</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>La trama del comando Programma era già partita: l&apos;impostazione del servo resta sconosciuta finché non viene letta.</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>La trama del comando Cancella era già partita: l&apos;impostazione del servo resta sconosciuta finché non viene letta.</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>Quando il dispositivo sarà di nuovo presente, Riprova riapre la porta.</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>Quando il dispositivo sarà di nuovo presente, eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1: la linea si è persa prima dell&apos;invio della risposta; il controller universale non ha ricevuto la conferma della sua impostazione.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1: la linea si è persa prima dell&apos;invio della risposta; il controller universale non ha ricevuto l&apos;impostazione.</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>La porta %1 è stata chiusa, o il suo dispositivo è scomparso.</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>la porta è stata chiusa o il suo dispositivo è scomparso dopo l&apos;invio della trama di programmazione: l&apos;impostazione del servo resta sconosciuta finché non viene letta</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>nessuna risposta entro %1 ms: %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>una risposta lenta: %n byte allo scadere del timeout di %1 ms, e ne arrivano ancora (il dispositivo risponde lentamente: controllarne l&apos;alimentazione; con un --timeout più lungo il programma ne attende la risposta)</numerusform>
            <numerusform>una risposta lenta: %n byte allo scadere del timeout di %1 ms, e ne arrivano ancora (il dispositivo risponde lentamente: controllarne l&apos;alimentazione; con un --timeout più lungo il programma ne attende la risposta)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>il dispositivo ha risposto in modo errato: %1 (%2, %n byte)</numerusform>
            <numerusform>il dispositivo ha risposto in modo errato: %1 (%2, %n byte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>Le preferenze non possono essere salvate: né XDG_CONFIG_HOME né HOME indicano una cartella per esse.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>File di testo|*.txt|Tutti i file|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>un nome di file vuoto; indicare un nome di file.</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>gli estremi %1 e %2 non sono quelli di un passo di Limite (1700 + 10 x passo e 1300 - 10 x passo)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>%1 manca</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 non è un numero: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 vale %2, fuori dall&apos;intervallo da %3 a %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Impossibile leggere il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Impossibile scrivere il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>Non è un file regolare (una cartella, un dispositivo o una pipe non possono contenere un&apos;impostazione); salvare con un altro nome.</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>Non è un file regolare (una cartella, un dispositivo o una pipe non possono contenere un&apos;impostazione); scegliere un file di testo.</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1; ora il file potrebbe contenere parti sia della vecchia sia della nuova impostazione.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>È troppo grande per contenere un&apos;impostazione: più di %1 KiB, mentre un&apos;impostazione occupa poche decine di byte; scegliere un file salvato da questo programma.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>impossibile creare %1: %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 è anche un input di questo comando; indicare un altro nome di file.</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 è anche il registro di questo comando; dare a ogni output un file proprio.</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 è anche l&apos;output di questo comando; dare a ogni output un file proprio.</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 è una cartella; indicare un nome di file.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 è un dispositivo, una pipe o un socket, non un file; indicare un nome di file.</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>impossibile scrivere %1: la cartella %2 non esiste.</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>impossibile scrivere %1: %2 non è una cartella; indicare un file in una cartella.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot;, riga %2: %3.
Non è stato caricato nulla: l&apos;impostazione resta com&apos;era.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot;: %2.
Non è stato caricato nulla: l&apos;impostazione resta com&apos;era.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1, riga %2: %3</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>Allung. impulso</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>Imposta il mantenimento di una caratteristica</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  da 1(Basso) a 3(Alto)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>Imposta la velocità di movimento</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Reazione iniziale</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>Imposta la reazione iniziale del servo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  da 1(Basso) a 10(Alto)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Banda morta</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>Imposta la banda neutra</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  da 1(Min) a 5(Max)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>Imposta la frenata all&apos;arresto</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Timer protez.</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>Imposta il tempo prima che inizi il funzionamento<byte value="xd"/>
 fail-safe</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    da 1(Min) a 10(Max)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>Imposta il limite dell&apos;angolo di lavoro</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  da 0(Min) a 50(Max)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【Leggi】<byte value="xd"/>
 Legge i dati dalla destinazione</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【Programma】<byte value="xd"/>
 Scrive i dati nella destinazione</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【Cancella】<byte value="xd"/>
 Ripristina l&apos;impostazione di fabbrica</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【Carica】<byte value="xd"/>
 Carica un file di impostazione</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【Salva】<byte value="xd"/>
 Salva un file di impostazione</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【Esci】<byte value="xd"/>
 Chiude il programma</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【Porta】<byte value="xd"/>
 Sceglie il numero di porta</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Destinaz.】<byte value="xd"/>
 Sceglie la destinazione</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>Quanto velocemente si muove il servo. Più alto è più veloce. Intervallo da 1 a 3, valore di fabbrica 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>Con quanta forza il servo reagisce all&apos;inizio, quando comincia a muoversi. Più alto è più forte. Intervallo da 1 a 10, valore di fabbrica 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>Quanto è larga la banda neutra: la banda attorno al centro in cui il servo non reagisce. Più alto è più larga. Intervallo da 1 a 5, valore di fabbrica 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>Come frena il servo quando si arresta: a 1 supera di poco il punto di arresto e torna indietro, a 2 si arresta senza superarlo. Più alto frena più forte. Intervallo da 1 a 2, valore di fabbrica 1.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Quanto può ruotare il servo da entrambi i lati del centro: il limite del suo angolo di lavoro, che fissa entrambi gli estremi, Estremo superiore ed Estremo inferiore. Più alto è più ampio. Intervallo da 0 a 50, valore di fabbrica 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>L&apos;estremo superiore dell&apos;angolo di lavoro, fissato da Limite: 1700 più 10 per ogni passo di Limite, tanto sopra il centro 1500 quanto Estremo inferiore si trova sotto. Più alto è più ampio. Intervallo da 1700 a 2200, valore di fabbrica 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>L&apos;estremo inferiore dell&apos;angolo di lavoro, fissato da Limite: 1300 meno 10 per ogni passo di Limite, tanto sotto il centro 1500 quanto Estremo superiore si trova sopra. Più basso è più ampio. Intervallo da 800 a 1300, valore di fabbrica 1000.</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>Per quanto tempo il servo mantiene la spinta una volta iniziato il movimento, in livelli: a un livello più alto la curva del diagramma mantiene il suo massimo più a lungo, quindi il servo continua a spingere più a lungo verso la posizione comandata. Aumentarlo quando il servo si ferma prima della posizione o cede sotto carico; diminuirlo quando la oltrepassa o si scalda. Intervallo da 1 a 3 livelli, valore di fabbrica 1.</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>Quanto attende il servo, in livelli, prima di iniziare il funzionamento fail-safe: a un livello più alto attende più a lungo. Diminuirlo perché un servo bloccato o che ha perso il segnale si protegga prima; aumentarlo quando il servo entra in fail-safe durante il normale lavoro sotto un carico elevato. Intervallo da 1 a 10 livelli, valore di fabbrica 5.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 pronta</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 non esiste</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupata</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>non è un dispositivo seriale</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>indirizzo errato</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>host non trovato</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>server DNS muto</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>errore del server DNS</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>interfaccia inesistente</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>nessun percorso</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>server muto</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>non è telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>RFC 2217 assente</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>connessione chiusa</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>comandi telnet senza fine</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>parametri di linea rifiutati</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>errore</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>aperta qui</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>Impossibile aprire COM%1: %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>/proc qui nasconde i processi degli altri utenti (hidepid), quindi un programma di un altro utente può occupare %1 senza essere visto e intercettare le risposte.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Qui girano processi i cui file aperti questo utente non può vedere (di un altro utente, ad esempio): uno di essi può occupare %1 e intercettare le risposte.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>%1, un programma noto per occupare le porte seriali, è in esecuzione, e questo utente non può vedere quali porte occupa: può occupare %2 e intercettare le risposte.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, programmi noti per occupare le porte seriali, sono in esecuzione, e questo utente non può vedere quali porte occupano: uno di essi può occupare %2 e intercettare le risposte.</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>Se qui non serve, fermarlo: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>Se qui non servono, fermarli: sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>Per sapere chi occupa la porta, guardare come un utente che può vedere tutti i processi: %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>bassa latenza non supportata</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>bassa latenza richiesta all&apos;apertura</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>timer di latenza %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>bassa latenza attiva</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>bassa latenza disattiva</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>Un adattatore seriale USB (%1) è collegato ma non ha un dispositivo seriale: probabilmente lo ha preso brltty, un driver per display braille.
Se non si usa un display braille, rimuovere brltty e ricollegare l&apos;adattatore: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 non esiste (è un collegamento a %2, che non c&apos;è).</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>L&apos;adattatore è collegato? Un adattatore collegato riceve un proprio numero COM: aprire l&apos;elenco delle porte e scegliere il numero il cui suggerimento lo nomina (anche `dravin-cli ports` li elenca).</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>Non si ha il permesso di usare %1 (appartiene al gruppo %2).
Unirsi a quel gruppo: sudo usermod -aG %2 $USER, poi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>Non si ha il permesso di usare %1: nessun gruppo a cui ci si possa unire può usarlo (gruppo %2, permessi %3).
Farlo assegnare al gruppo dialout da una regola udev, ad es. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, poi unirsi a quel gruppo: sudo usermod -aG dialout $USER, e uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 è in uso da parte di un altro programma.
Chiudere quel programma, o scegliere un&apos;altra porta.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 è in uso da parte di %2.
Chiudere quel programma, o scegliere un&apos;altra porta.</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 indica la porta seriale integrata %2, ma tale porta non è presente (il kernel non ha trovato alcuna UART dietro di essa).
Scegliere invece la porta di un adattatore USB: `dravin-cli ports` elenca i dispositivi seriali presenti.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 non è un dispositivo seriale. Scegliere il dispositivo dell&apos;adattatore, ad esempio un percorso /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire %1: %2. Il driver potrebbe aver rifiutato i parametri di linea (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1: %2. Una porta remota è rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>Nessun server DNS conosce %1. Controllare il nome, o indicare l&apos;indirizzo IP della macchina.</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>Il server DNS non ha risposto alla ricerca di %1. Controllare la connessione di rete e il server DNS, o indicare l&apos;indirizzo IP della macchina.</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>Il server DNS non è riuscito a risolvere %1. Controllare il server DNS, o indicare l&apos;indirizzo IP della macchina.</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>Questa macchina non ha l&apos;interfaccia di rete %2 per %1. `ip -6 address` elenca le interfacce e i loro indirizzi link-local.</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 ha rifiutato la connessione sulla porta %2: nessun server di porte è in ascolto lì. Controllare che ser2net sia in esecuzione su %1 e che la sua configurazione contenga questa porta.</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>La rete non ha alcun percorso verso %1. Controllare che la macchina sia accesa e collegata, e il suo indirizzo.</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 non ha risposto alla connessione sulla porta %2. La macchina è spenta, o un firewall scarta la connessione.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>Il server su %1, porta %2, ha accettato la connessione senza inviare nulla. Controllare che sia un server di porte (ser2net) e che nessun altro client occupi la porta.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Il server su %1, porta %2, invia byte semplici, non telnet: è una porta raw. Usare %3, oppure assegnare alla porta telnet(rfc2217) nella configurazione di ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Il server su %1, porta %2, parla telnet ma non permette a questo programma di impostare la linea (COM-PORT-OPTION). Assegnare alla porta telnet(rfc2217) nella configurazione di ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>Il server su %1, porta %2, ha chiuso subito la connessione (serve un client alla volta, o sta ancora rilasciando il dispositivo): riprovare tra un momento.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>Il server su %1, porta %2, invia comandi telnet senza fine e non legge le risposte: non è un server di porte utilizzabile da questo programma. Controllare cosa è in ascolto lì.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>Il server su %1, porta %2, ha chiuso la connessione. Un altro client potrebbe occupare la porta: ser2net ne serve uno alla volta.</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1: %2. Controllare che il dispositivo del server di porte possa funzionare a 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>La porta %1 è stata trovata, ma il programma non ha potuto avviare un thread per essa: %2. Chiudere altri programmi e scegliere di nuovo la porta.</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>La porta %1 è stata trovata, ma il suo driver ha rifiutato un parametro di linea (1200 bit/s, 8 bit di dati, nessuna parità, un bit di stop): %2.</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1: verifica in corso…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>Lettura completata</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>Comunicazione non riuscita</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>Controllare il collegamento del cavo o l&apos;alimentazione del servo</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>Controllare il collegamento del cavo o l&apos;alimentazione del controller universale</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>Allung. impulso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Reazione iniziale</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Banda morta</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Timer protez.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>Estremo superiore</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>Estremo inferiore</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>nessun display</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s: impossibile raggiungere %s.
Avviarlo in una sessione desktop, puntare DISPLAY su un server X in esecuzione o WAYLAND_DISPLAY su un compositor Wayland in esecuzione, oppure eseguirlo su un server X virtuale: xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinaz.</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>Preparare un<byte value="xd"/>
controller universale</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>Il controller universale<byte value="xd"/>
non può cancellare</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>Leggi prende l&apos;impostazione dal servo (o dal controller universale scelto in Destinazione), Programma vi scrive l&apos;impostazione della finestra, Cancella riporta il servo all&apos;impostazione di fabbrica.
N. porta sceglie la porta; il suggerimento di ogni voce nomina il dispositivo corrispondente.

Tasti: Tab passa da un controllo all&apos;altro, Spazio preme un pulsante, Ctrl+O carica un file di impostazione, Ctrl+S ne salva uno, F1 mostra questa finestra.

Come si collega un servo a un adattatore seriale USB, e cosa indica una linea muta: %2. Su quale porta si trova il servo: dravin-cli scan le sonda tutte insieme.

L&apos;impostazione e la porta scelta sono conservate in %1.</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>nessun file (né XDG_CONFIG_HOME né HOME sono impostati)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>Impostazione servo V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>N. porta</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>dravin: opzione sconosciuta %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace richiede un nome di file
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace è indicata due volte
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: impossibile scrivere la traccia %s: %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: nessun display trovato (DISPLAY non è impostato); eseguirlo con xvfb-run, ad es.: xvfb-run -a %s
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
        <translation>dravin: demo: un servo simulato su COM1 (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>il servo simulato (dravin-servo-sim) non è installato accanto al programma</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>nessuna cartella per la demo: %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 non si è avviato: %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 non ha fornito alcuna riga</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>il display X %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>il display Wayland %1 (WAYLAND_DISPLAY, il socket %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>la piattaforma %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, un passo in meno</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, un passo in più</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>Diagramma di %1</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>Comunicazione non riuscita

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>Nel diagramma, il verde indica un livello basso, il giallo uno medio e il rosso uno alto.</translation>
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
La finestra dello strumento di impostazione servo. Con --trace FILE ogni scambio
scrive in FILE ciò che passa sulla linea seriale (file regolare o nuovo; - per
lo standard error): millisecondi dall&apos;avvio, direzione, i byte in esadecimale,
l&apos;eco distinta dalla risposta del dispositivo. dravin-cli fa lo stesso da riga
di comando. Stato di uscita 1 per un display non raggiungibile, 2 per una
traccia che non può essere aperta, 5 per una che non è stato possibile scrivere.
  --demo          funzionare con un servo simulato su COM1, solo per questa
                  esecuzione, con preferenze proprie (le preferenze e i
                  collegamenti delle porte dell&apos;utente restano come sono)
  --help, -h      questo testo
  --version, -v   la versione
</translation>
    </message>
</context>
</TS>
