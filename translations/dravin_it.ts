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
        <translation>per quanto tempo la linea deve restare silenziosa prima che un servo conti come rimosso (predefinito 1000)</translation>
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
        <translation>non dire nulla in caso di successo</translation>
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
P è da COM1 a COM8 (come la finestra chiama le sue porte), un percorso di dispositivo, o una porta seriale su
un&apos;altra macchina: rfc2217://HOST:PORT (questo programma imposta la linea) o socket://HOST:PORT
(la linea funziona come l&apos;ha impostata il suo server); HOST è un nome, un indirizzo IPv4 o un indirizzo IPv6
tra parentesi quadre. FILE è un file di impostazione come lo scrive Salva nella finestra (è accettato anche un
file delle preferenze; la sua nona riga viene ignorata) o la forma JSON che scrive read (--json); - è lo
standard input o output. Un output, un registro o una traccia deve essere un file regolare o un file nuovo in
una cartella esistente, nessuno degli input del comando e ciascuno un file a sé; un collegamento viene
seguito.

Stato di uscita: 0 fatto; 1 il dispositivo ha risposto in modo errato, o verify ha trovato una differenza;
2 errore d&apos;uso o file non valido; 3 la porta non può essere aperta; 4 nessuna risposta in tempo;
5 impossibile scrivere un registro, una traccia o un output; 128+N interrotto dal segnale N
(130 Ctrl-C, 143 SIGTERM). scan: 0 un dispositivo ha risposto su una porta; 3 nessuna porta ha potuto
essere sondata (ognuna è occupata, assente, rifiutata o non è una linea seriale); 4 nessuno ha risposto.
</translation>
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
        <source>unknown command &apos;</source>
        <translation>comando sconosciuto &apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source> is not an option of </source>
        <translation> non è un&apos;opzione di </translation>
    </message>
    <message>
        <source> is given twice</source>
        <translation> è indicata due volte</translation>
    </message>
    <message>
        <source> needs a value, not an empty one</source>
        <translation> richiede un valore, non vuoto</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind e --unbind vanno usati uno alla volta</translation>
    </message>
    <message>
        <source>too many arguments for </source>
        <translation>troppi argomenti per </translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind richiede il percorso del dispositivo dopo COMn</translation>
    </message>
    <message>
        <source> needs a set-up file (or - for standard input)</source>
        <translation> richiede un file di impostazione (o - per lo standard input)</translation>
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
        <source> needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <translation> richiede --port (da COM1 a COM8, un percorso di dispositivo, rfc2217://HOST:PORT o socket://HOST:PORT) o DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;</source>
        <translation>--target è servo o controller, non &apos;</translation>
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
        <source>dravin-cli: %s: %s%s
</source>
        <translation>dravin-cli: %s: %s%s
</translation>
    </message>
    <message>
        <source>reading the setting back: it was written, but it is not verified</source>
        <translation>la rilettura dell&apos;impostazione: è stata scritta, ma non è verificata</translation>
    </message>
    <message>
        <source>written, but reading it back failed: </source>
        <translation>scritta, ma la rilettura non è riuscita: </translation>
    </message>
    <message>
        <source>dravin-cli: %s: %zu of %ld values differ after %s
</source>
        <translation>dravin-cli: %s: %zu di %ld valori differiscono dopo %s
</translation>
    </message>
    <message>
        <source>: done and verified</source>
        <translation>: fatto e verificato</translation>
    </message>
    <message>
        <source>erasing</source>
        <translation>la cancellazione</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>la programmazione</translation>
    </message>
    <message>
        <source> the servo: its setting is unknown; verify it before it is used</source>
        <translation> del servo: la sua impostazione è sconosciuta; verificarla prima dell&apos;uso</translation>
    </message>
    <message>
        <source>: acknowledged by the servo (not verified)</source>
        <translation>: confermato dal servo (non verificato)</translation>
    </message>
    <message>
        <source>reading the setting; nothing was written</source>
        <translation>la lettura dell&apos;impostazione; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>waiting for the universal controller; nothing was handed to it</source>
        <translation>l&apos;attesa del controller universale; non gli è stato consegnato nulla</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program: consegnata al controller universale; non può essere riletta, quindi l&apos;impostazione non è verificata</translation>
    </message>
    <message>
        <source>reading the setting</source>
        <translation>la lettura dell&apos;impostazione</translation>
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
        <source>opening the port; nothing was sent</source>
        <translation>l&apos;apertura della porta; non è stato inviato nulla</translation>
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
        <source>dravin-cli: %s: stopped by SIG%s while %s
</source>
        <translation>dravin-cli: %s: interrotto da SIG%s durante %s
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
        <translation>superato</translation>
    </message>
    <message>
        <source>pass (</source>
        <translation>superato (</translation>
    </message>
    <message>
        <source>FAIL: </source>
        <translation>FALLITO: </translation>
    </message>
    <message>
        <source>interrupted: </source>
        <translation>interrotto: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source>servo </source>
        <translation>servo </translation>
    </message>
    <message>
        <source>waiting for </source>
        <translation>in attesa del </translation>
    </message>
    <message>
        <source> (Ctrl-C ends)</source>
        <translation> (Ctrl-C termina)</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s: le sue risposte continuano a tornare danneggiate (%s): controllare il connettore e l&apos;alimentazione del servo, oppure rimuoverlo; si attende ancora una risposta completa
</translation>
    </message>
    <message>
        <source>programming </source>
        <translation>programmazione del </translation>
    </message>
    <message>
        <source>take </source>
        <translation>togliere il </translation>
    </message>
    <message>
        <source> off the line</source>
        <translation> dalla linea</translation>
    </message>
    <message>
        <source>stopped after %d%s
</source>
        <translation>fermato dopo %d%s
</translation>
    </message>
    <message>
        <source>%d passed, %d failed%s
</source>
        <translation>%d superati, %d falliti%s
</translation>
    </message>
    <message>
        <source> interrupted</source>
        <translation> interrotti</translation>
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
        <source> (assigned automatically)</source>
        <translation> (assegnato automaticamente)</translation>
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
        <source> at once</source>
        <translation> insieme</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Nessuna porta da sondare: ognuna è occupata, assente, rifiutata o non è una linea seriale.</translation>
    </message>
    <message>
        <source>Probing </source>
        <translation>Sondaggio di </translation>
    </message>
    <message>
        <source>: a Read request each, </source>
        <translation>: una richiesta di lettura ciascuna, </translation>
    </message>
    <message>
        <source> ms for the answer.</source>
        <translation> ms per la risposta.</translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation>In ascolto su </translation>
    </message>
    <message>
        <source> for the universal controller&apos;s frame, </source>
        <translation> in attesa della trama del controller universale, </translation>
    </message>
    <message>
        <source>probing the ports</source>
        <translation>il sondaggio delle porte</translation>
    </message>
    <message>
        <source>the log</source>
        <translation>il registro</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>l&apos;output</translation>
    </message>
    <message>
        <source> (no UART behind this built-in port)</source>
        <translation> (nessuna UART dietro questa porta integrata)</translation>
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
        <translation>la riga troncata alla sua fine non è stata conservata accanto</translation>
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
        <translation>%1: impostazione di fabbrica %2, il servo ha %3</translation>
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
        <translation>Dravin impostazione servo</translation>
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
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the servo</source>
        <translation>il servo</translation>
    </message>
    <message>
        <source>the universal controller</source>
        <translation>il controller universale</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>press Retry</source>
        <translation>premere Riprova</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>eseguire di nuovo il comando</translation>
    </message>
    <message>
        <source> did not answer within </source>
        <translation> non ha risposto entro </translation>
    </message>
    <message>
        <source> ms on </source>
        <translation> ms su </translation>
    </message>
    <message>
        <source>.
Check the cable, </source>
        <translation>.
Controllare il cavo, l&apos;alimentazione per </translation>
    </message>
    <message>
        <source>&apos;s power supply, and that </source>
        <translation>, e che </translation>
    </message>
    <message>
        <source> is the port it is on.</source>
        <translation> sia la porta a cui è collegato.</translation>
    </message>
    <message>
        <source>Nothing came back on </source>
        <translation>Su </translation>
    </message>
    <message>
        <source> within </source>
        <translation> non è tornato nulla entro </translation>
    </message>
    <message>
        <source> ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, </source>
        <translation> ms, nemmeno l&apos;eco della richiesta.
TX e RX dell&apos;adattatore non si incontrano sulla linea di segnale del servo, </translation>
    </message>
    <message>
        <source> is not the adapter&apos;s port, or the adapter does not work: see the wiring page (</source>
        <translation> non è la porta dell&apos;adattatore, oppure l&apos;adattatore non funziona: vedere la pagina sul cablaggio (</translation>
    </message>
    <message>
        <source>); dravin-cli scan finds the port the servo is on.</source>
        <translation>); dravin-cli scan trova la porta a cui è collegato il servo.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on </source>
        <translation>È tornata solo l&apos;eco della richiesta su </translation>
    </message>
    <message>
        <source>: the adapter and the line work, but the servo did not answer within </source>
        <translation>: l&apos;adattatore e la linea funzionano, ma il servo non ha risposto entro </translation>
    </message>
    <message>
        <source> ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <translation> ms.
Controllare l&apos;alimentazione del servo e che il connettore sia ben inserito; dravin-cli scan trova la porta su cui risponde un servo.</translation>
    </message>
    <message>
        <source>, and nothing more</source>
        <translation>, e nient&apos;altro</translation>
    </message>
    <message>
        <source> bytes, no answer)</source>
        <translation> byte, nessuna risposta)</translation>
    </message>
    <message>
        <source>.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to </source>
        <translation>.
Si tratta di disturbi sulla linea o di un secondo dispositivo collegato: controllare il cavo, e che nient&apos;altro sia collegato a </translation>
    </message>
    <message>
        <source>The answer on </source>
        <translation>La risposta su </translation>
    </message>
    <message>
        <source> holds a value out of its range</source>
        <translation> contiene un valore fuori dal suo intervallo</translation>
    </message>
    <message>
        <source> is </source>
        <translation> vale </translation>
    </message>
    <message>
        <source>, but must be </source>
        <translation>, ma deve essere da </translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>.
The setting in </source>
        <translation>.
L&apos;impostazione di cui dispone </translation>
    </message>
    <message>
        <source> may be damaged: Program a setting of yours into it.</source>
        <translation> potrebbe essere danneggiata: programmarvi un&apos;impostazione propria.</translation>
    </message>
    <message>
        <source> on </source>
        <translation> su </translation>
    </message>
    <message>
        <source> sent an erase frame, not a setting.</source>
        <translation> ha inviato una trama di cancellazione, non un&apos;impostazione.</translation>
    </message>
    <message>
        <source> asked for something other than the setting.</source>
        <translation> ha chiesto qualcosa di diverso dall&apos;impostazione.</translation>
    </message>
    <message>
        <source>
Check what the universal controller is set to do, then </source>
        <translation>
Controllare cosa è impostato a fare il controller universale, poi </translation>
    </message>
    <message>
        <source> did not acknowledge the </source>
        <translation> non ha confermato il comando </translation>
    </message>
    <message>
        <source>; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>; se rifiuta di nuovo, controllare l&apos;alimentazione del servo.</translation>
    </message>
    <message>
        <source>&apos;s answer on </source>
        <translation> stava ancora rispondendo su </translation>
    </message>
    <message>
        <source> was still coming in when the </source>
        <translation> quando è scaduto il timeout di </translation>
    </message>
    <message>
        <source> ms time-out ran out (</source>
        <translation> ms (</translation>
    </message>
    <message>
        <source> bytes by then): it answers slowly.
Check its power supply</source>
        <translation> byte fino a quel momento): risponde lentamente.
Controllarne l&apos;alimentazione</translation>
    </message>
    <message>
        <source>, then press Retry.</source>
        <translation>, poi premere Riprova.</translation>
    </message>
    <message>
        <source>; a longer --timeout waits for it.</source>
        <translation>; un --timeout più lungo lo attende.</translation>
    </message>
    <message>
        <source>
The </source>
        <translation>
La trama del comando </translation>
    </message>
    <message>
        <source> frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation> era già partita: l&apos;impostazione del servo resta sconosciuta finché non viene letta.</translation>
    </message>
    <message>
        <source>
Once the device is back, </source>
        <translation>
Quando il dispositivo sarà di nuovo presente, </translation>
    </message>
    <message>
        <source>Retry opens the port again.</source>
        <translation>Riprova riapre la porta.</translation>
    </message>
    <message>
        <source>run the command again.</source>
        <translation>eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>: the line was lost before the answer was sent; the universal controller did not get </source>
        <translation>: la linea si è persa prima dell&apos;invio della risposta; il controller universale non ha ricevuto </translation>
    </message>
    <message>
        <source>the acknowledge of its setting.</source>
        <translation>la conferma della sua impostazione.</translation>
    </message>
    <message>
        <source>the setting.</source>
        <translation>l&apos;impostazione.</translation>
    </message>
    <message>
        <source> closed, or its device went away.</source>
        <translation> è stata chiusa, o il suo dispositivo è scomparso.</translation>
    </message>
    <message>
        <source> was cut short or ran on (</source>
        <translation> era troncata o troppo lunga (</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> byte)</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on </source>
        <translation>Byte diversi dalla richiesta sono tornati su </translation>
    </message>
    <message>
        <source> where its echo belongs</source>
        <translation> al posto della sua eco</translation>
    </message>
    <message>
        <source>.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to </source>
        <translation>.
Si tratta di disturbi, di una velocità di linea errata o di un secondo dispositivo sulla linea: controllare il filo di massa, e che nient&apos;altro sia collegato a </translation>
    </message>
    <message>
        <source>A whole answer came back on </source>
        <translation>Una risposta completa è tornata su </translation>
    </message>
    <message>
        <source>, but it does not start with the echo of the request</source>
        <translation>, ma non inizia con l&apos;eco della richiesta</translation>
    </message>
    <message>
        <source> with a wrong checksum</source>
        <translation> con un checksum errato</translation>
    </message>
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
        <source> after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation> dopo l&apos;invio del frame di programmazione: l&apos;impostazione del servo è sconosciuta finché non viene letta</translation>
    </message>
    <message>
        <source>no answer within </source>
        <translation>nessuna risposta entro </translation>
    </message>
    <message>
        <source> ms: </source>
        <translation> ms: </translation>
    </message>
    <message>
        <source>a slow answer: </source>
        <translation>una risposta lenta: </translation>
    </message>
    <message>
        <source> bytes by the time-out of </source>
        <translation> byte allo scadere del timeout di </translation>
    </message>
    <message>
        <source> ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <translation> ms, e ne arrivano ancora (il dispositivo risponde lentamente: controllarne l&apos;alimentazione; un --timeout più lungo lo attende)</translation>
    </message>
    <message>
        <source>the device answered wrongly: </source>
        <translation>il dispositivo ha risposto in modo errato: </translation>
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
        <source>, line </source>
        <translation>, riga </translation>
    </message>
    <message>
        <source>&quot;%1&quot;%2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <translation>&quot;%1&quot;%2: %3.
Non è stato caricato nulla: l&apos;impostazione resta com&apos;era.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>File di testo|*.txt|Tutti i file|*.*</translation>
    </message>
    <message>
        <source>the end points </source>
        <translation>gli estremi </translation>
    </message>
    <message>
        <source> are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <translation> non sono quelli di un passo di Limite (1700 + 10 x passo e 1300 - 10 x passo)</translation>
    </message>
    <message>
        <source> is missing</source>
        <translation> manca</translation>
    </message>
    <message>
        <source> is not a number: &quot;</source>
        <translation> non è un numero: &quot;</translation>
    </message>
    <message>
        <source> is outside </source>
        <translation> è fuori dall&apos;intervallo da </translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossibile creare il file</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); </source>
        <translation>Non è un file regolare (una cartella, un dispositivo o una pipe non possono contenere un&apos;impostazione); </translation>
    </message>
    <message>
        <source>save under another name.</source>
        <translation>salvare con un altro nome.</translation>
    </message>
    <message>
        <source>; it may now hold parts of both the old and the new settings.</source>
        <translation>; ora potrebbe contenere parti sia della vecchia sia della nuova impostazione.</translation>
    </message>
    <message>
        <source>choose a text file.</source>
        <translation>scegliere un file di testo.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than </source>
        <translation>È troppo grande per contenere un&apos;impostazione: più di </translation>
    </message>
    <message>
        <source> KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <translation> KiB, mentre un&apos;impostazione occupa poche decine di byte; scegliere un file salvato da questo programma.</translation>
    </message>
    <message>
        <source> is also an input of this command; give another file name.</source>
        <translation> è anche un input di questo comando; indicare un altro nome di file.</translation>
    </message>
    <message>
        <source> is also </source>
        <translation> è anche </translation>
    </message>
    <message>
        <source> of this command; give each output a file of its own.</source>
        <translation> di questo comando; dare a ogni output un file proprio.</translation>
    </message>
    <message>
        <source> is a folder; give a file name.</source>
        <translation> è una cartella; indicare un nome di file.</translation>
    </message>
    <message>
        <source> is a device, a pipe or a socket, not a file; give a file name.</source>
        <translation> è un dispositivo, una pipe o un socket, non un file; indicare un nome di file.</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>un nome di file vuoto; indicare un nome di file.</translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>impossibile scrivere </translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: la cartella </translation>
    </message>
    <message>
        <source> does not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source> is not a folder; give a file in a folder.</source>
        <translation> non è una cartella; indicare un file in una cartella.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>cannot make </source>
        <translation>impossibile creare </translation>
    </message>
    <message>
        <source>cannot read </source>
        <translation>impossibile leggere </translation>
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
  da 1(Min) a 50(Max)</translation>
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
        <source>How much the servo keeps up its characteristic: at a higher level the diagram&apos;s curve holds its top for longer. Higher is more. Range 1 to 3, factory value 1.</source>
        <translation>Quanto il servo mantiene la sua caratteristica: a un livello più alto la curva del diagramma mantiene il suo massimo più a lungo. Più alto è maggiore. Intervallo da 1 a 3, valore di fabbrica 1.</translation>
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
        <source>How long the servo waits before it starts its fail-safe operation. Higher is longer. Range 1 to 10, factory value 5.</source>
        <translation>Quanto attende il servo prima di iniziare il funzionamento fail-safe. Più alto è più lungo. Intervallo da 1 a 10, valore di fabbrica 5.</translation>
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
</context>
<context>
    <name>Ports</name>
    <message>
        <source> was found, but the program could not start a thread for it: %1. Close other programs and choose the port again.</source>
        <translation> è stata trovata, ma il programma non ha potuto avviare un thread per essa: %1. Chiudere altri programmi e scegliere di nuovo la porta.</translation>
    </message>
    <message>
        <source> was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %1.</source>
        <translation> è stata trovata, ma il suo driver ha rifiutato un&apos;impostazione di linea (1200 bit/s, 8 bit di dati, nessuna parità, un bit di stop): %1.</translation>
    </message>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 pronta</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 non esiste</translation>
    </message>
    <message>
        <source>: checking…</source>
        <translation>: verifica…</translation>
    </message>
    <message>
        <source>A USB serial adapter (</source>
        <translation>Un adattatore seriale USB (</translation>
    </message>
    <message>
        <source>) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <translation>) è collegato ma non ha un dispositivo seriale: probabilmente lo ha preso brltty, un driver per display braille.
Se non si usa un display braille, rimuoverlo e ricollegare l&apos;adattatore: sudo apt remove brltty</translation>
    </message>
    <message>
        <source> does not exist</source>
        <translation> non esiste</translation>
    </message>
    <message>
        <source> (it is a link to </source>
        <translation> (è un collegamento a </translation>
    </message>
    <message>
        <source>, which is not there)</source>
        <translation>, che non c&apos;è)</translation>
    </message>
    <message>
        <source>.
Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>.
L&apos;adattatore è collegato? Un adattatore collegato riceve un proprio numero COM: aprire l&apos;elenco delle porte e scegliere il numero il cui suggerimento lo nomina (anche `dravin-cli ports` li elenca).</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>permesso</translation>
    </message>
    <message>
        <source>You may not use </source>
        <translation>Non si ha il permesso di usare </translation>
    </message>
    <message>
        <source> (it belongs to the group </source>
        <translation> (appartiene al gruppo </translation>
    </message>
    <message>
        <source>).
Join that group: sudo usermod -aG </source>
        <translation>).
Unirsi a quel gruppo: sudo usermod -aG </translation>
    </message>
    <message>
        <source> $USER, then log out and in again.</source>
        <translation> $USER, poi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>: no group you could join may use it (group </source>
        <translation>: nessun gruppo a cui ci si possa unire può usarlo (gruppo </translation>
    </message>
    <message>
        <source>, mode </source>
        <translation>, modo </translation>
    </message>
    <message>
        <source>).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;</source>
        <translation>).
Farlo assegnare al gruppo dialout da una regola udev, ad es. KERNEL==&quot;</translation>
    </message>
    <message>
        <source>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <translation>&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, poi unirsi a quel gruppo: sudo usermod -aG dialout $USER, e uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupata</translation>
    </message>
    <message>
        <source> is in use by </source>
        <translation> è in uso da parte di </translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>.
End that program, or choose another port.</source>
        <translation>.
Chiudere quel programma, o scegliere un&apos;altra porta.</translation>
    </message>
    <message>
        <source> names the built-in serial port </source>
        <translation> indica la porta seriale integrata </translation>
    </message>
    <message>
        <source>, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <translation>, ma tale porta non è presente (il kernel non ha trovato alcuna UART dietro di essa).
Scegliere invece la porta di un adattatore USB: `dravin-cli ports` elenca i dispositivi seriali presenti.</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>non è un dispositivo seriale</translation>
    </message>
    <message>
        <source> is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <translation> non è un dispositivo seriale. Scegliere il dispositivo dell&apos;adattatore, ad esempio un percorso /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> non può essere aperta: </translation>
    </message>
    <message>
        <source>. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <translation>. Il driver potrebbe aver rifiutato le impostazioni di linea (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>bad address</source>
        <translation>indirizzo errato</translation>
    </message>
    <message>
        <source>. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>. Una porta remota è rfc2217://HOST:PORT o socket://HOST:PORT.</translation>
    </message>
    <message>
        <source> port </source>
        <translation> porta </translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host non trovato</translation>
    </message>
    <message>
        <source>No name server knows </source>
        <translation>Nessun name server conosce </translation>
    </message>
    <message>
        <source>. Check the name, or give the machine&apos;s IP address.</source>
        <translation>. Controllare il nome, o indicare l&apos;indirizzo IP della macchina.</translation>
    </message>
    <message>
        <source>name server silent</source>
        <translation>name server muto</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of </source>
        <translation>Il name server non ha risposto alla ricerca di </translation>
    </message>
    <message>
        <source>. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>. Controllare la connessione di rete e il name server, o indicare l&apos;indirizzo IP della macchina.</translation>
    </message>
    <message>
        <source>name server failed</source>
        <translation>errore del name server</translation>
    </message>
    <message>
        <source>The name server failed to look up </source>
        <translation>Il name server non è riuscito a risolvere </translation>
    </message>
    <message>
        <source>. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>. Controllare il name server, o indicare l&apos;indirizzo IP della macchina.</translation>
    </message>
    <message>
        <source>no such interface</source>
        <translation>interfaccia inesistente</translation>
    </message>
    <message>
        <source>This machine has no network interface </source>
        <translation>Questa macchina non ha l&apos;interfaccia di rete </translation>
    </message>
    <message>
        <source> for </source>
        <translation> per </translation>
    </message>
    <message>
        <source>. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>. `ip -6 address` elenca le interfacce e i loro indirizzi link-local.</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source> refused the connection on port </source>
        <translation> ha rifiutato la connessione sulla porta </translation>
    </message>
    <message>
        <source>: no port server listens there. Check that ser2net runs on </source>
        <translation>: nessun server di porte è in ascolto lì. Controllare che ser2net sia in esecuzione su </translation>
    </message>
    <message>
        <source> and that its configuration has this port.</source>
        <translation> e che la sua configurazione contenga questa porta.</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>nessun percorso</translation>
    </message>
    <message>
        <source>The network has no way to </source>
        <translation>La rete non ha alcun percorso verso </translation>
    </message>
    <message>
        <source>. Check that the machine is on and connected, and its address.</source>
        <translation>. Controllare che la macchina sia accesa e collegata, e il suo indirizzo.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source> did not answer the connection to port </source>
        <translation> non ha risposto alla connessione sulla porta </translation>
    </message>
    <message>
        <source>. The machine is off, or a firewall drops the connection.</source>
        <translation>. La macchina è spenta, o un firewall scarta la connessione.</translation>
    </message>
    <message>
        <source>silent server</source>
        <translation>server muto</translation>
    </message>
    <message>
        <source>The server on </source>
        <translation>Il server su </translation>
    </message>
    <message>
        <source> took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation> ha accettato la connessione senza dire nulla. Controllare che sia un server di porte (ser2net) e che nessun altro client occupi la porta.</translation>
    </message>
    <message>
        <source>not telnet</source>
        <translation>non è telnet</translation>
    </message>
    <message>
        <source> sends plain bytes, not telnet: it is a raw port. Use </source>
        <translation> invia byte semplici, non telnet: è una porta raw. Usare </translation>
    </message>
    <message>
        <source>, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>, oppure assegnare alla porta telnet(rfc2217) nella configurazione di ser2net.</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <translation>niente RFC 2217</translation>
    </message>
    <message>
        <source> speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation> parla telnet ma non permette a questo programma di impostare la linea (COM-PORT-OPTION). Assegnare alla porta telnet(rfc2217) nella configurazione di ser2net.</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>connessione chiusa</translation>
    </message>
    <message>
        <source> closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation> ha chiuso subito la connessione (serve un client alla volta, o sta ancora rilasciando il dispositivo): riprovare tra un momento.</translation>
    </message>
    <message>
        <source>flooding server</source>
        <translation>server inondante</translation>
    </message>
    <message>
        <source> sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation> invia comandi telnet senza fine e non legge le risposte: non è un server di porte utilizzabile da questo programma. Controllare cosa è in ascolto lì.</translation>
    </message>
    <message>
        <source> closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation> ha chiuso la connessione. Un altro client potrebbe occupare la porta: ser2net ne serve uno alla volta.</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <translation>impostazioni di linea rifiutate</translation>
    </message>
    <message>
        <source>. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>. Controllare che il dispositivo del server di porte possa funzionare a 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>failed</source>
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
        <translation>/proc qui nasconde i processi degli altri utenti (hidepid), quindi un programma di un altro utente può occupare %1 senza essere visto e prendere le risposte.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Qui girano processi i cui file aperti questo utente non può vedere (di un altro utente, ad esempio): uno di essi può occupare %1 e prendere le risposte.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>%1, un programma noto per occupare le porte seriali, è in esecuzione, e questo utente non può vedere quali porte occupa: può occupare %2 e prendere le risposte.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, programmi noti per occupare le porte seriali, sono in esecuzione, e questo utente non può vedere quali porte occupano: uno di essi può occupare %2 e prendere le risposte.</translation>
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
        <source>the X display </source>
        <translation>il display X </translation>
    </message>
    <message>
        <source>the Wayland display </source>
        <translation>il display Wayland </translation>
    </message>
    <message>
        <source> (WAYLAND_DISPLAY, the socket </source>
        <translation> (WAYLAND_DISPLAY, il socket </translation>
    </message>
    <message>
        <source>the platform </source>
        <translation>la piattaforma </translation>
    </message>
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
        <source>, one step down</source>
        <translation>, un passo in meno</translation>
    </message>
    <message>
        <source>, one step up</source>
        <translation>, un passo in più</translation>
    </message>
    <message>
        <source> diagram</source>
        <translation> (diagramma)</translation>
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
        <source>Communication failed

</source>
        <translation>Comunicazione non riuscita

</translation>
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
        <translation>Uso: dravin [--trace FILE] [--demo]
La finestra dello strumento di impostazione servo. Con --trace FILE ogni scambio scrive ciò che passa sulla
linea seriale in FILE (un file regolare o nuovo; - per lo standard error): millisecondi dall&apos;avvio,
direzione, i byte in esadecimale, l&apos;eco distinta dalla risposta del dispositivo. dravin-cli fa lo stesso
da riga di comando. Stato di uscita 1 per un display non raggiungibile, 2 per una traccia che non può
essere aperta, 5 per una che non è stato possibile scrivere.
  --demo          funzionare con un servo simulato su COM1, solo per questa esecuzione, con preferenze
                  proprie (le preferenze e i collegamenti delle porte dell&apos;utente restano come sono)
  --help, -h      questo testo
  --version, -v   la versione
</translation>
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
</context>
</TS>
