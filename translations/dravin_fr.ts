<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Boxes</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>dravin-cli: batch: the log &quot;%s&quot; could not be written (%s); stopped before the next servo. The last servo&apos;s row is not in it: record it by hand, or run verify on it
</source>
        <translation>dravin-cli: batch: le journal &quot;%s&quot; n&apos;a pas pu être écrit (%s) ; arrêt avant le servo suivant. La ligne du dernier servo n&apos;y figure pas : notez-la à la main, ou lancez verify sur ce servo
</translation>
    </message>
    <message>
        <source>dravin-cli: batch: the port closed or its device went away
</source>
        <translation>dravin-cli: batch: le port a été fermé ou son périphérique a disparu
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; has other columns than a batch record of dravin-cli; it is left as it is. Give the name of a new file, or of a record this version wrote
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; a d&apos;autres colonnes qu&apos;un journal de production de dravin-cli ; il est laissé tel quel. Donnez le nom d&apos;un nouveau fichier, ou d&apos;un journal écrit par cette version
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; is a record of another version of dravin-cli, with other columns (%s); it is left as it is, so that no file mixes two layouts. Start a new record under a new name, e.g. --log %s
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; est un journal d&apos;une autre version de dravin-cli, avec d&apos;autres colonnes (%s) ; il est laissé tel quel, pour qu&apos;aucun fichier ne mélange deux formats. Commencez un nouveau journal sous un nouveau nom, p. ex. --log %s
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
        <translation>dravin-cli: --log: impossible d&apos;écrire &quot;%s&quot; : %s
</translation>
    </message>
    <message>
        <source>the port: COM1 to COM8 as the window names them, a device path such as /dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or socket://HOST:PORT (default: $DRAVIN_PORT)</source>
        <translation>le port : COM1 à COM8 comme la fenêtre les nomme, un chemin de périphérique tel que /dev/serial/by-id/usb-..., ou un port sur une autre machine, rfc2217://HOST:PORT ou socket://HOST:PORT (par défaut : $DRAVIN_PORT)</translation>
    </message>
    <message>
        <source>servo (default), or controller to go through the universal controller</source>
        <translation>servo (par défaut), ou controller pour passer par le contrôleur universel</translation>
    </message>
    <message>
        <source>write the setting to FILE, replaced whole (default: standard output)</source>
        <translation>écrire le réglage dans FILE, qui est remplacé en entier (par défaut : sortie standard)</translation>
    </message>
    <message>
        <source>the setting as one JSON object instead of the eight lines (scan: one object a port, a line each)</source>
        <translation>le réglage en un seul objet JSON au lieu des huit lignes (scan : un objet par port, une ligne chacun)</translation>
    </message>
    <message>
        <source>do not read the setting back after writing it</source>
        <translation>ne pas relire le réglage après l&apos;avoir écrit</translation>
    </message>
    <message>
        <source>stop after N servos (default: until Ctrl-C)</source>
        <translation>s&apos;arrêter après N servos (par défaut : jusqu&apos;à Ctrl-C)</translation>
    </message>
    <message>
        <source>append a row per servo to this CSV production record (-: standard output)</source>
        <translation>ajouter une ligne par servo à ce journal de production CSV (- : sortie standard)</translation>
    </message>
    <message>
        <source>how long the line must stay silent before a servo counts as taken off (default 1000)</source>
        <translation>durée pendant laquelle la ligne doit rester muette avant qu&apos;un servo soit considéré comme retiré (par défaut 1000)</translation>
    </message>
    <message>
        <source>name the station in each row of the log</source>
        <translation>nommer le poste dans chaque ligne du journal</translation>
    </message>
    <message>
        <source>name the operator in each row of the log</source>
        <translation>nommer l&apos;opérateur dans chaque ligne du journal</translation>
    </message>
    <message>
        <source>name the lot in each row of the log</source>
        <translation>nommer le lot dans chaque ligne du journal</translation>
    </message>
    <message>
        <source>make COMn stand for the device PATH (or the remote port&apos;s address) that follows</source>
        <translation>faire pointer COMn vers le chemin de périphérique PATH (ou l&apos;adresse du port distant) qui suit</translation>
    </message>
    <message>
        <source>forget the link of COMn</source>
        <translation>oublier le lien de COMn</translation>
    </message>
    <message>
        <source>write every chunk on the line to FILE with its time, echo and answer told apart (-: standard error)</source>
        <translation>écrire chaque fragment passant sur la ligne dans FILE avec son heure, en distinguant écho et réponse (- : sortie d&apos;erreur)</translation>
    </message>
    <message>
        <source>wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and scan, 150 for program, erase and batch)</source>
        <translation>attendre une réponse au plus MS (par défaut 3000, scan 237 ; au moins 142 pour read, verify et scan, 150 pour program, erase et batch)</translation>
    </message>
    <message>
        <source>say nothing on success</source>
        <translation>ne rien afficher en cas de succès</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>list COM1 to COM8 and the serial devices present; link or unlink a port</source>
        <translation>lister COM1 à COM8 et les périphériques série présents ; lier ou délier un port</translation>
    </message>
    <message>
        <source>find the port a servo is on: probe every port at once, tell what came back</source>
        <translation>trouver le port d&apos;un servo : sonder tous les ports à la fois, dire ce qui est revenu</translation>
    </message>
    <message>
        <source>read the setting and write it as a set-up file (or JSON)</source>
        <translation>lire le réglage et l&apos;écrire comme fichier de réglage (ou JSON)</translation>
    </message>
    <message>
        <source>program the setting of FILE (set-up file or JSON, - for standard input), read it back</source>
        <translation>programmer le réglage de FILE (fichier de réglage ou JSON, - pour l&apos;entrée standard), le relire</translation>
    </message>
    <message>
        <source>erase the servo to the factory setting, read it back</source>
        <translation>effacer le servo (retour au réglage d&apos;usine), puis le relire</translation>
    </message>
    <message>
        <source>compare the servo&apos;s setting with FILE</source>
        <translation>comparer le réglage du servo avec FILE</translation>
    </message>
    <message>
        <source>production loop: wait for each servo, program, verify, log, wait until taken off</source>
        <translation>boucle de production : attendre chaque servo, programmer, vérifier, journaliser, attendre son retrait</translation>
    </message>
    <message>
        <source>Usage: dravin-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>Utilisation : dravin-cli COMMANDE [OPTIONS]

Commandes :
</translation>
    </message>
    <message>
        <source>help COMMAND: that command&apos;s usage</source>
        <translation>help COMMANDE : l&apos;utilisation de cette commande</translation>
    </message>
    <message>
        <source>help setting: the values of a setting, their ranges and file lines</source>
        <translation>help setting : les valeurs d&apos;un réglage, leurs plages et leurs lignes de fichier</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Options de toutes les commandes :
</translation>
    </message>
    <message>
        <source>Usage: dravin-cli %1
%2.

</source>
        <translation>Utilisation : dravin-cli %1
%2.

</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Options :
</translation>
    </message>
    <message>
        <source>Options of every command:
</source>
        <translation>Options de toutes les commandes :
</translation>
    </message>
    <message>
        <source>dravin-cli: %s
Try &apos;dravin-cli --help&apos;.
</source>
        <translation>dravin-cli: %s
Essayez &apos;dravin-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>--bind and --unbind go one at a time</source>
        <translation>--bind et --unbind s&apos;emploient un à la fois</translation>
    </message>
    <message>
        <source>--bind needs the device path after COMn</source>
        <translation>--bind demande le chemin du périphérique après COMn</translation>
    </message>
    <message>
        <source>--port needs a value, not an empty one</source>
        <translation>--port demande une valeur non vide</translation>
    </message>
    <message>
        <source>scan writes no trace: trace the port it found with read --trace</source>
        <translation>scan n&apos;écrit pas de trace : tracez le port trouvé avec read --trace</translation>
    </message>
    <message>
        <source>--count is a number of servos from 1 to 1000000</source>
        <translation>--count est un nombre de servos de 1 à 1000000</translation>
    </message>
    <message>
        <source>--settle is a number of milliseconds from 100 to 600000</source>
        <translation>--settle est un nombre de millisecondes de 100 à 600000</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the log keeps each servo on one line of UTF-8 text: give it without line breaks, tabs or other control characters</source>
        <translation>--%1 &quot;%2&quot; : le journal tient chaque servo sur une ligne de texte UTF-8 : donnez la valeur sans sauts de ligne, tabulations ni autres caractères de contrôle</translation>
    </message>
    <message>
        <source>--station, --operator and --lot are written into the log: give --log</source>
        <translation>--station, --operator et --lot sont écrits dans le journal : donnez --log</translation>
    </message>
    <message>
        <source>--timeout is a number of milliseconds from %1 to 600000 (%2&apos;s answer takes %3 ms on the line, and the servo needs a little more to answer)</source>
        <translation>--timeout est un nombre de millisecondes de %1 à 600000 (la réponse de %2 prend %3 ms sur la ligne, et le servo a besoin d&apos;un peu plus pour répondre)</translation>
    </message>
    <message>
        <source>dravin-cli: read: %s
</source>
        <translation>dravin-cli: read: %s
</translation>
    </message>
    <message>
        <source>program: handed to the universal controller; it cannot be read back, so the setting is not verified</source>
        <translation>program : transmis au contrôleur universel ; il ne peut pas être relu, le réglage n&apos;est donc pas vérifié</translation>
    </message>
    <message>
        <source>verify: the servo holds the file&apos;s setting</source>
        <translation>verify : le servo contient le réglage du fichier</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: the ports are COM1 to COM8
</source>
        <translation>dravin-cli: ports: %s : les ports sont COM1 à COM8
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: no folder for the port links: the program&apos;s folder is not this user&apos;s to write in, and neither XDG_CONFIG_HOME nor HOME is set
</source>
        <translation>dravin-cli: ports: aucun dossier pour les liens de ports : cet utilisateur ne peut pas écrire dans le dossier du programme, et ni XDG_CONFIG_HOME ni HOME n&apos;est défini
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: COM%d stays %s: that link comes before %s, and its folder cannot be changed by this user; remove it there as its owner
</source>
        <translation>dravin-cli: ports: COM%d reste %s : ce lien passe avant %s, et son dossier ne peut pas être modifié par cet utilisateur ; supprimez-le là-bas en tant que propriétaire
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s is not a link; it is left alone
</source>
        <translation>dravin-cli: ports: %s n&apos;est pas un lien ; il est laissé tel quel
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot remove %s: %s
</source>
        <translation>dravin-cli: ports: impossible de supprimer %s : %s
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: %s: %s
</source>
        <translation>dravin-cli: ports: %s : %s
</translation>
    </message>
    <message>
        <source>dravin-cli: ports: cannot make the link %s: %s
</source>
        <translation>dravin-cli: ports: impossible de créer le lien %s : %s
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
        <translation>dravin-cli: --port %s : les ports sont COM1 à COM8, un chemin de périphérique, rfc2217://HOST:PORT ou socket://HOST:PORT
</translation>
    </message>
    <message>
        <source>dravin-cli: --port %s: %s
</source>
        <translation>dravin-cli: --port %s : %s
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
        <translation>dravin-cli: %s ne peut pas être ouvert (%s)
%s
</translation>
    </message>
    <message>
        <source>dravin-cli: the trace %s could not be written: %s
</source>
        <translation>dravin-cli: la trace %s n&apos;a pas pu être écrite : %s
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
        <translation>dravin-cli: impossible d&apos;écrire sur la sortie standard : %s
</translation>
    </message>
    <message>
        <source>pass</source>
        <extracomment>a servo&apos;s outcome; %1: what the servo held before, &quot;it held Speed 9&quot;.</extracomment>
        <translation>réussi</translation>
    </message>
    <message>
        <source>%s: its answers keep coming back broken (%s): check the servo&apos;s connector and power supply, or take it off; still waiting for a whole answer
</source>
        <translation>%s : ses réponses reviennent sans cesse altérées (%s) : vérifiez le connecteur et l&apos;alimentation du servo, ou retirez-le ; toujours en attente d&apos;une réponse complète
</translation>
    </message>
    <message>
        <source>COM%d: %s; it is %s now
</source>
        <translation>COM%d : %s ; il est maintenant %s
</translation>
    </message>
    <message>
        <source>the link is gone</source>
        <translation>le lien est supprimé</translation>
    </message>
    <message>
        <source>had no link</source>
        <translation>n&apos;avait pas de lien</translation>
    </message>
    <message>
        <source>COM%d -&gt; %s (%s; the link is %s)
</source>
        <translation>COM%d -&gt; %s (%s ; le lien est %s)
</translation>
    </message>
    <message>
        <source>
Serial devices present:
</source>
        <translation>
Périphériques série présents :
</translation>
    </message>
    <message>
        <source>none (no USB serial adapter is plugged in)
</source>
        <translation>aucun (aucun adaptateur série USB n&apos;est branché)
</translation>
    </message>
    <message>
        <source>No port to probe: each is busy, missing, refused or no serial line.</source>
        <translation>Aucun port à sonder : chacun est occupé, absent, refusé ou n&apos;est pas une ligne série.</translation>
    </message>
    <message>
        <source>a servo answered</source>
        <translation>un servo a répondu</translation>
    </message>
    <message>
        <source>the universal controller answered</source>
        <translation>le contrôleur universel a répondu</translation>
    </message>
    <message>
        <source>%s: a servo answers that holds what this one held or was programmed to; as this one&apos;s setting could not be read back, it is taken for this one and not programmed. If it is another servo, take it off and put it on again
</source>
        <translation>%s : un servo répond avec le réglage que celui-ci avait ou sur lequel il a été programmé ; comme le réglage de celui-ci n&apos;a pas pu être relu, il est considéré comme le même servo et n&apos;est pas programmé. S&apos;il s&apos;agit d&apos;un autre servo, retirez-le et remettez-le
</translation>
    </message>
    <message>
        <source>%s: it answers slowly, so that its answers run into the next request; waiting longer for each answer until one comes whole
</source>
        <translation>%s : il répond si lentement que ses réponses empiètent sur la requête suivante ; chaque réponse est attendue plus longtemps, jusqu&apos;à ce qu&apos;une arrive complète
</translation>
    </message>
    <message>
        <source>%s: the servo on the line holds the setting just programmed and came back within 2 s: taken for the last servo put back, so it is not programmed again; take it off
</source>
        <translation>%s : le servo sur la ligne a le réglage qui vient d&apos;être programmé et est revenu en moins de 2 s : il est considéré comme le dernier servo remis en place et n&apos;est donc pas reprogrammé ; retirez-le
</translation>
    </message>
    <message>
        <source>dravin-cli: --log: &quot;%s&quot; ended in a row cut short (a run that was stopped, or a disk that filled); its last %lld bytes were moved to &quot;%s&quot;, and the record goes on from its last whole row
</source>
        <translation>dravin-cli: --log: &quot;%s&quot; se terminait par une ligne tronquée (une exécution interrompue, ou un disque plein) ; ses %lld derniers octets ont été déplacés vers &quot;%s&quot;, et le journal reprend après sa dernière ligne complète
</translation>
    </message>
    <message>
        <source>another program has kept it locked for 10 s</source>
        <translation>un autre programme le tient verrouillé depuis 10 s</translation>
    </message>
    <message>
        <source>the row cut short at its end could not be kept beside it</source>
        <translation>la ligne tronquée à sa fin n&apos;a pas pu être conservée à côté</translation>
    </message>
    <message>
        <source>a port listed as free</source>
        <translation>un port indiqué comme libre</translation>
    </message>
    <message>
        <source>%1: file has %2, servo holds %3</source>
        <extracomment>verify&apos;s line for a value that differs. %1 is the value&apos;s name (Punch, Speed ...), %2 the value in the set-up file, %3 the value the servo holds.</extracomment>
        <translation>%1 : le fichier a %2, le servo a %3</translation>
    </message>
    <message>
        <source>%1: wrote %2, servo holds %3</source>
        <extracomment>program&apos;s line for a value that differs after writing. %1 is the value&apos;s name (Punch, Speed ...), %2 the value written, %3 the value the servo holds.</extracomment>
        <translation>%1 : écrit %2, le servo a %3</translation>
    </message>
    <message>
        <source>%1: factory setting %2, servo holds %3</source>
        <extracomment>erase&apos;s line for a value that differs after erasing. %1 is the value&apos;s name (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.</extracomment>
        <translation>%1 : réglage d&apos;usine %2, le servo a %3</translation>
    </message>
    <message>
        <source>pass (%1)</source>
        <translation>réussi (%1)</translation>
    </message>
    <message>
        <source>FAIL: %1</source>
        <extracomment>a servo&apos;s outcome; %1: why it failed.</extracomment>
        <translation>ÉCHEC : %1</translation>
    </message>
    <message>
        <source>interrupted: %1</source>
        <extracomment>a servo&apos;s outcome when the batch was stopped; %1: what was under way.</extracomment>
        <translation>interrompu : %1</translation>
    </message>
    <message>
        <source>servo %1 of %2</source>
        <extracomment>the servo the batch is at; %1: its number; %2: the servos asked for.</extracomment>
        <translation>servo %1 sur %2</translation>
    </message>
    <message>
        <source>servo %1</source>
        <extracomment>the servo the batch is at; %1: its number.</extracomment>
        <translation>servo %1</translation>
    </message>
    <message>
        <source>waiting for %1 (Ctrl-C ends)</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>attente du %1 (Ctrl-C pour terminer)</translation>
    </message>
    <message>
        <source>programming %1</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>programmation du %1</translation>
    </message>
    <message>
        <source>take %1 off the line</source>
        <extracomment>%1: the servo, &quot;servo 3 of 10&quot;.</extracomment>
        <translation>retirez le %1 de la ligne</translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n of %1</source>
        <extracomment>%n: the servos done; %1: the servos asked for.</extracomment>
        <translation>
            <numerusform>arrêté après %n servo sur %1</numerusform>
            <numerusform>arrêté après %n servos sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped after %n</source>
        <translation>
            <numerusform>arrêté après %n servo</numerusform>
            <numerusform>arrêté après %n servos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 interrupted</source>
        <extracomment>the batch&apos;s counts; %1: servos passed; %2: failed; %3: interrupted.</extracomment>
        <translation>%1 réussis, %2 en échec, %3 interrompus</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 réussis, %2 en échec</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1: the word given as a command.</extracomment>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <extracomment>%1: the option, &quot;--json&quot;; %2: the command, &quot;erase&quot;.</extracomment>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1: the option, &quot;--port&quot;.</extracomment>
        <translation>%1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 needs a value, not an empty one</source>
        <extracomment>%1: the option, &quot;--log&quot;.</extracomment>
        <translation>%1 demande une valeur non vide</translation>
    </message>
    <message>
        <source>too many arguments for %1</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>trop d&apos;arguments pour %1</translation>
    </message>
    <message>
        <source>%1 needs a set-up file (or - for standard input)</source>
        <translation>%1 demande un fichier de réglage (ou - pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or socket://HOST:PORT) or DRAVIN_PORT</source>
        <extracomment>%1: the command, &quot;read&quot;.</extracomment>
        <translation>%1 demande --port (COM1 à COM8, un chemin de périphérique, rfc2217://HOST:PORT ou socket://HOST:PORT) ou DRAVIN_PORT</translation>
    </message>
    <message>
        <source>--target is servo or controller, not &apos;%1&apos;</source>
        <extracomment>%1: the value given.</extracomment>
        <translation>--target vaut servo ou controller, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting back: it was written, but it is not verified</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant la relecture du réglage : il a été écrit, mais il n&apos;est pas vérifié</translation>
    </message>
    <message>
        <source>dravin-cli: %1: written, but reading it back failed: %2</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: what happened, and what to try.</extracomment>
        <translation>dravin-cli: %1 : écrit, mais la relecture a échoué : %2</translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after erasing</source>
        <extracomment>%n: the values that differ; %1: the command, &quot;program&quot;; %2: the values compared.</extracomment>
        <translation>
            <numerusform>dravin-cli: %1 : %n valeur sur %2 diffère après l&apos;effacement</numerusform>
            <numerusform>dravin-cli: %1 : %n valeurs sur %2 diffèrent après l&apos;effacement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dravin-cli: %1: %n of %2 values differ after programming</source>
        <translation>
            <numerusform>dravin-cli: %1 : %n valeur sur %2 diffère après la programmation</numerusform>
            <numerusform>dravin-cli: %1 : %n valeurs sur %2 diffèrent après la programmation</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done and verified</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1 : terminé et vérifié</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while erasing the servo: its setting is unknown; verify it before it is used</source>
        <extracomment>%1: the command, &quot;erase&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant l&apos;effacement du servo : son réglage est inconnu ; vérifiez-le avant d&apos;utiliser le servo</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while programming the servo: its setting is unknown; verify it before it is used</source>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant la programmation du servo : son réglage est inconnu ; vérifiez-le avant d&apos;utiliser le servo</translation>
    </message>
    <message>
        <source>%1: acknowledged by the servo (not verified)</source>
        <extracomment>%1: the command, &quot;program&quot;.</extracomment>
        <translation>%1 : acquitté par le servo (non vérifié)</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting; nothing was written</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant la lecture du réglage ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while waiting for the universal controller; nothing was handed to it</source>
        <extracomment>%1: the command, &quot;program&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant l&apos;attente du contrôleur universel ; rien ne lui a été transmis</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while reading the setting</source>
        <extracomment>%1: the command, &quot;verify&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant la lecture du réglage</translation>
    </message>
    <message>
        <source>%1 (assigned automatically)</source>
        <extracomment>ports&apos; details of a COM number the program gave an adapter; %1: the details so far.</extracomment>
        <translation>%1 (attribué automatiquement)</translation>
    </message>
    <message>
        <source>%1 (no UART behind this built-in port)</source>
        <extracomment>scan&apos;s line for a built-in port without a chip; %1: its state, &quot;missing&quot;.</extracomment>
        <translation>%1 (aucun UART derrière ce port intégré)</translation>
    </message>
    <message>
        <source>Probing %1 at once: a Read request each, %2 ms for the answer.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Sondage simultané de %1 : une requête de lecture chacun, %2 ms pour la réponse.</translation>
    </message>
    <message>
        <source>Probing %1: a Read request each, %2 ms for the answer.</source>
        <translation>Sondage de %1 : une requête de lecture chacun, %2 ms pour la réponse.</translation>
    </message>
    <message>
        <source>Listening on %1 at once for the universal controller&apos;s frame, %2 ms.</source>
        <extracomment>%1: the ports, &quot;COM1, COM2&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Écoute simultanée sur %1, en attente de la trame du contrôleur universel, %2 ms.</translation>
    </message>
    <message>
        <source>Listening on %1 for the universal controller&apos;s frame, %2 ms.</source>
        <translation>Écoute sur %1, en attente de la trame du contrôleur universel, %2 ms.</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while probing the ports</source>
        <extracomment>%1: the command, &quot;scan&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant le sondage des ports</translation>
    </message>
    <message>
        <source>dravin-cli: %1: stopped by SIG%2 while opening the port; nothing was sent</source>
        <extracomment>%1: the command, &quot;read&quot;; %2: the signal&apos;s name without SIG, &quot;INT&quot;.</extracomment>
        <translation>dravin-cli: %1 : arrêté par SIG%2 pendant l&apos;ouverture du port ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on another machine: rfc2217://HOST:PORT (this program sets the line) or socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 address or an IPv6 address in brackets. FILE is a set-up file as the window&apos;s Save writes it (a settings file is taken too; its ninth line is ignored) or the JSON form that read writes (--json); - is standard input or output. An output, log or trace must be a regular file or a new file in an existing folder, none of the command&apos;s inputs and each a file of its own; a link is followed.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device answered on some port; 3 no port could be probed (each is busy, missing, refused or no serial line); 4 none answered.</source>
        <extracomment>two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as it is shown, so the line breaks within a paragraph are free.</extracomment>
        <translation>P est COM1 à COM8 (comme la fenêtre nomme ses ports), un chemin de périphérique, ou un port série sur une autre machine : rfc2217://HOST:PORT (ce programme règle la ligne) ou socket://HOST:PORT (la ligne fonctionne comme son serveur l&apos;a réglée) ; HOST est un nom, une adresse IPv4 ou une adresse IPv6 entre crochets. FILE est un fichier de réglage tel que l&apos;écrit Enregistrer dans la fenêtre (un fichier de configuration est aussi accepté ; sa neuvième ligne est ignorée) ou la forme JSON qu&apos;écrit read (--json) ; - désigne l&apos;entrée ou la sortie standard. Une sortie, un journal ou une trace doit être un fichier ordinaire ou un nouveau fichier dans un dossier existant, ne doit être aucune des entrées de la commande, et chacun doit être un fichier distinct ; un lien est suivi.

Code de sortie : 0 terminé ; 1 l&apos;appareil a mal répondu, ou verify a trouvé une différence ; 2 erreur d&apos;utilisation ou fichier incorrect ; 3 le port ne peut pas être ouvert ; 4 pas de réponse à temps ; 5 un journal, une trace ou une sortie n&apos;a pas pu être écrit ; 128+N arrêté par le signal N (130 Ctrl-C, 143 SIGTERM). scan : 0 un appareil a répondu sur un port ; 3 aucun port n&apos;a pu être sondé (chacun est occupé, absent, refusé ou n&apos;est pas une ligne série) ; 4 aucun n&apos;a répondu.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>the headings of help setting&apos;s table; &quot;file line&quot; is also named in the text above it.</extracomment>
        <translation>valeur</translation>
    </message>
    <message>
        <source>range</source>
        <translation>plage</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>valeur d&apos;usine</translation>
    </message>
    <message>
        <source>file line</source>
        <translation>ligne du fichier</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a value&apos;s range in help setting; %1 and %2: its lowest and highest.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>The values of a servo setting: the seven that the window edits, then the two end points that Limit stands for. A set-up file holds them a line each, in the order of &quot;file line&quot;; JSON and CSV name them as here.</source>
        <translation>Les valeurs d&apos;un réglage de servo : les sept que modifie la fenêtre, puis les deux butées que représente Limit. Un fichier de réglage les contient à raison d&apos;une par ligne, dans l&apos;ordre de &quot;ligne du fichier&quot; ; JSON et CSV les nomment comme ici.</translation>
    </message>
</context>
<context>
    <name>Comm</name>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>Le port est déjà ouvert</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Impossible d&apos;ouvrir le port</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Impossible de créer le thread d&apos;émission</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Impossible de créer le thread de réception</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Erreur lors du réglage de la vitesse de transmission</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Erreur lors du réglage du nombre de bits de données</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Erreur lors du réglage de la parité</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Erreur lors du réglage du nombre de bits d&apos;arrêt</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Échec du réglage du contrôle de flux</translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation>Échec du réglage du délai d&apos;attente</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Erreur lors du réglage du caractère XON</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Erreur lors du réglage du caractère XOFF</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Impossible de préparer le tampon du port</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Dravin servo setting</source>
        <translation>Dravin réglage de servo</translation>
    </message>
    <message>
        <source>Servo setting tool</source>
        <translation>Outil de réglage de servo</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo over a serial line</source>
        <translation>Lire, modifier, programmer et effacer le réglage d&apos;un servo programmable par une ligne série</translation>
    </message>
    <message>
        <source>Read, edit, program and erase the setting of a programmable servo</source>
        <translation>Lire, modifier, programmer et effacer le réglage d&apos;un servo programmable</translation>
    </message>
    <message>
        <source>servo;serial;setting;</source>
        <translation>servo;série;réglage;</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>taken</source>
        <translation>accepté</translation>
    </message>
    <message>
        <source>the port closed, or its device went away</source>
        <translation>le port a été fermé, ou son périphérique a disparu</translation>
    </message>
    <message>
        <source>nothing came back</source>
        <translation>rien n&apos;est revenu</translation>
    </message>
    <message>
        <source>an answer cut short or running on</source>
        <translation>une réponse tronquée ou trop longue</translation>
    </message>
    <message>
        <source>a slow answer, still coming in when the time-out ran out</source>
        <translation>une réponse lente, encore en cours de réception à l&apos;expiration du délai</translation>
    </message>
    <message>
        <source>bytes other than the request came back where its echo belongs</source>
        <translation>des octets autres que la requête sont revenus à la place de son écho</translation>
    </message>
    <message>
        <source>nothing came back, not even the echo: check the wiring and the port</source>
        <translation>rien n&apos;est revenu, pas même l&apos;écho : vérifiez le câblage et le port</translation>
    </message>
    <message>
        <source>only the echo came back: check the servo&apos;s power supply and connector</source>
        <translation>seul l&apos;écho est revenu : vérifiez l&apos;alimentation et le connecteur du servo</translation>
    </message>
    <message>
        <source>a wrong checksum: noise on the line, or a second device on it</source>
        <translation>une somme de contrôle erronée : du bruit sur la ligne, ou un second appareil sur celle-ci</translation>
    </message>
    <message>
        <source>a value out of its range</source>
        <translation>une valeur hors de sa plage</translation>
    </message>
    <message>
        <source>the device refused it</source>
        <translation>l&apos;appareil a refusé la requête</translation>
    </message>
    <message>
        <source>the line was lost before the answer was sent</source>
        <translation>la ligne a été perdue avant l&apos;envoi de la réponse</translation>
    </message>
    <message>
        <source>an unexpected answer</source>
        <translation>une réponse inattendue</translation>
    </message>
    <message>
        <source>the port closed or its device went away</source>
        <translation>le port a été fermé ou son périphérique a disparu</translation>
    </message>
    <message>
        <source>The servo did not answer within %1 ms on %2.
Check the cable, the servo&apos;s power supply, and that %3 is the port it is on.</source>
        <extracomment>%1: the time-out in milliseconds; %2: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %3: the port, &quot;COM1&quot;.</extracomment>
        <translation>Le servo n&apos;a pas répondu dans les %1 ms sur %2.
Vérifiez le câble, l&apos;alimentation du servo, et que %3 est bien le port où il est branché.</translation>
    </message>
    <message>
        <source>The universal controller did not answer within %1 ms on %2.
Check the cable, the universal controller&apos;s power supply, and that %3 is the port it is on.</source>
        <translation>Le contrôleur universel n&apos;a pas répondu dans les %1 ms sur %2.
Vérifiez le câble, l&apos;alimentation du contrôleur universel, et que %3 est bien le port où il est branché.</translation>
    </message>
    <message>
        <source>Nothing came back on %1 within %2 ms, not even the echo of the request.
The adapter&apos;s TX and RX do not meet on the servo&apos;s signal line, %3 is not the adapter&apos;s port, or the adapter does not work: see the wiring page (%4); dravin-cli scan finds the port the servo is on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds; %3: the port, &quot;COM1&quot;; %4: the path of the wiring page.</extracomment>
        <translation>Rien n&apos;est revenu sur %1 dans les %2 ms, pas même l&apos;écho de la requête.
Les lignes TX et RX de l&apos;adaptateur ne se rejoignent pas sur la ligne de signal du servo, %3 n&apos;est pas le port de l&apos;adaptateur, ou l&apos;adaptateur ne fonctionne pas : voir la page de câblage (%4) ; dravin-cli scan trouve le port sur lequel se trouve le servo.</translation>
    </message>
    <message>
        <source>Only the echo of the request came back on %1: the adapter and the line work, but the servo did not answer within %2 ms.
Check the servo&apos;s power supply and that its connector is seated; dravin-cli scan finds the port a servo answers on.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>Seul l&apos;écho de la requête est revenu sur %1 : l&apos;adaptateur et la ligne fonctionnent, mais le servo n&apos;a pas répondu dans les %2 ms.
Vérifiez l&apos;alimentation du servo et que son connecteur est bien enfiché ; dravin-cli scan trouve le port sur lequel un servo répond.</translation>
    </message>
    <message>
        <source>Bytes other than the request came back on %1 where its echo belongs, and nothing more.
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Des octets autres que la requête sont revenus sur %1 à la place de son écho, et rien de plus.
C&apos;est du bruit, une mauvaise vitesse de ligne ou un second appareil sur la ligne : vérifiez le fil de masse, et que rien d&apos;autre n&apos;est connecté à %2.</translation>
    </message>
    <message numerus="yes">
        <source>Bytes other than the request came back on %1 where its echo belongs (%n bytes, no answer).
That is noise, a wrong line speed, or a second device on the line: check the ground wire, and that nothing else is connected to %2.</source>
        <translation>
            <numerusform>Des octets autres que la requête sont revenus sur %1 à la place de son écho (%n octet, pas de réponse).
C&apos;est du bruit, une mauvaise vitesse de ligne ou un second appareil sur la ligne : vérifiez le fil de masse, et que rien d&apos;autre n&apos;est connecté à %2.</numerusform>
            <numerusform>Des octets autres que la requête sont revenus sur %1 à la place de son écho (%n octets, pas de réponse).
C&apos;est du bruit, une mauvaise vitesse de ligne ou un second appareil sur la ligne : vérifiez le fil de masse, et que rien d&apos;autre n&apos;est connecté à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The answer on %1 was cut short or ran on (%n bytes).
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%n: the bytes that came back; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>
            <numerusform>La réponse sur %1 était tronquée ou trop longue (%n octet).
C&apos;est du bruit sur la ligne ou un second appareil branché dessus : vérifiez le câble, et que rien d&apos;autre n&apos;est connecté à %2.</numerusform>
            <numerusform>La réponse sur %1 était tronquée ou trop longue (%n octets).
C&apos;est du bruit sur la ligne ou un second appareil branché dessus : vérifiez le câble, et que rien d&apos;autre n&apos;est connecté à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>A whole answer came back on %1, but it does not start with the echo of the request.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Une réponse complète est revenue sur %1, mais elle ne commence pas par l&apos;écho de la requête.
C&apos;est du bruit sur la ligne ou un second appareil branché dessus : vérifiez le câble, et que rien d&apos;autre n&apos;est connecté à %2.</translation>
    </message>
    <message>
        <source>A whole answer came back on %1 with a wrong checksum.
That is noise on the line or a second device on it: check the cable, and that nothing else is connected to %2.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the port, &quot;COM1&quot;.</extracomment>
        <translation>Une réponse complète est revenue sur %1 avec une somme de contrôle erronée.
C&apos;est du bruit sur la ligne ou un second appareil branché dessus : vérifiez le câble, et que rien d&apos;autre n&apos;est connecté à %2.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>La réponse sur %1 contient une valeur hors de sa plage.
Le réglage du servo est peut-être endommagé : utilisez Programmer pour y écrire votre propre réglage.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>La réponse sur %1 contient une valeur hors de sa plage.
Le réglage du contrôleur universel est peut-être endommagé : utilisez Programmer pour y écrire votre propre réglage.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the servo may be damaged: Program a setting of yours into it.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the value&apos;s name, &quot;Speed&quot;; %3: what the answer holds; %4 to %5: the value&apos;s range.</extracomment>
        <translation>La réponse sur %1 contient une valeur hors de sa plage : %2 vaut %3, mais doit être entre %4 et %5.
Le réglage du servo est peut-être endommagé : utilisez Programmer pour y écrire votre propre réglage.</translation>
    </message>
    <message>
        <source>The answer on %1 holds a value out of its range: %2 is %3, but must be %4 to %5.
The setting in the universal controller may be damaged: Program a setting of yours into it.</source>
        <translation>La réponse sur %1 contient une valeur hors de sa plage : %2 vaut %3, mais doit être entre %4 et %5.
Le réglage du contrôleur universel est peut-être endommagé : utilisez Programmer pour y écrire votre propre réglage.</translation>
    </message>
    <message>
        <source>The universal controller on %1 sent an erase frame, not a setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Le contrôleur universel sur %1 a envoyé une trame d&apos;effacement, pas un réglage.</translation>
    </message>
    <message>
        <source>The universal controller on %1 asked for something other than the setting.</source>
        <translation>Le contrôleur universel sur %1 a demandé autre chose que le réglage.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then press Retry.</source>
        <translation>Vérifiez ce que le contrôleur universel est réglé pour faire, puis appuyez sur Réessayer.</translation>
    </message>
    <message>
        <source>Check what the universal controller is set to do, then run the command again.</source>
        <translation>Vérifiez ce que le contrôleur universel est réglé pour faire, puis relancez la commande.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Read.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>Le servo sur %1 n&apos;a pas acquitté la commande Lire.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Program.</source>
        <extracomment>%1: the port and its device; Program is the button&apos;s caption.</extracomment>
        <translation>Le servo sur %1 n&apos;a pas acquitté la commande Programmer.</translation>
    </message>
    <message>
        <source>The servo on %1 did not acknowledge the Erase.</source>
        <extracomment>%1: the port and its device; Erase is the button&apos;s caption.</extracomment>
        <translation>Le servo sur %1 n&apos;a pas acquitté la commande Effacer.</translation>
    </message>
    <message>
        <source>Press Retry; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Appuyez sur Réessayer ; s&apos;il refuse encore, vérifiez l&apos;alimentation du servo.</translation>
    </message>
    <message>
        <source>Run the command again; if it refuses again, check the servo&apos;s power supply.</source>
        <translation>Relancez la commande ; s&apos;il refuse encore, vérifiez l&apos;alimentation du servo.</translation>
    </message>
    <message numerus="yes">
        <source>The servo&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <extracomment>%n: the bytes that had come in; %1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;; %2: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>La réponse du servo sur %1 arrivait encore quand le délai de %2 ms a expiré (%n octet reçu jusque-là) : il répond lentement.</numerusform>
            <numerusform>La réponse du servo sur %1 arrivait encore quand le délai de %2 ms a expiré (%n octets reçus jusque-là) : il répond lentement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The universal controller&apos;s answer on %1 was still coming in when the %2 ms time-out ran out (%n bytes by then): it answers slowly.</source>
        <translation>
            <numerusform>La réponse du contrôleur universel sur %1 arrivait encore quand le délai de %2 ms a expiré (%n octet reçu jusque-là) : il répond lentement.</numerusform>
            <numerusform>La réponse du contrôleur universel sur %1 arrivait encore quand le délai de %2 ms a expiré (%n octets reçus jusque-là) : il répond lentement.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check its power supply, then press Retry.</source>
        <translation>Vérifiez son alimentation, puis appuyez sur Réessayer.</translation>
    </message>
    <message>
        <source>Check its power supply; a longer --timeout waits for it.</source>
        <translation>Vérifiez son alimentation ; un --timeout plus long l&apos;attendra.</translation>
    </message>
    <message>
        <source>The Program frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>La trame de la commande Programmer était déjà partie : le réglage du servo reste inconnu jusqu&apos;à sa lecture.</translation>
    </message>
    <message>
        <source>The Erase frame had gone out: the servo&apos;s setting is unknown until it is read.</source>
        <translation>La trame de la commande Effacer était déjà partie : le réglage du servo reste inconnu jusqu&apos;à sa lecture.</translation>
    </message>
    <message>
        <source>Once the device is back, Retry opens the port again.</source>
        <translation>Une fois le périphérique revenu, Réessayer rouvre le port.</translation>
    </message>
    <message>
        <source>Once the device is back, run the command again.</source>
        <translation>Une fois le périphérique revenu, relancez la commande.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the acknowledge of its setting.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 : la ligne a été perdue avant l&apos;envoi de la réponse ; le contrôleur universel n&apos;a pas reçu l&apos;acquittement de son réglage.</translation>
    </message>
    <message>
        <source>%1: the line was lost before the answer was sent; the universal controller did not get the setting.</source>
        <translation>%1 : la ligne a été perdue avant l&apos;envoi de la réponse ; le contrôleur universel n&apos;a pas reçu le réglage.</translation>
    </message>
    <message>
        <source>%1 closed, or its device went away.</source>
        <extracomment>%1: the port and its device, &quot;COM1 (/dev/ttyUSB0)&quot;.</extracomment>
        <translation>%1 a été fermé, ou son périphérique a disparu.</translation>
    </message>
    <message>
        <source>the port closed or its device went away after the program frame had gone out: the servo&apos;s setting is unknown until it is read</source>
        <translation>le port a été fermé ou son périphérique a disparu après l&apos;envoi de la trame de programmation : le réglage du servo reste inconnu jusqu&apos;à sa lecture</translation>
    </message>
    <message>
        <source>no answer within %1 ms: %2</source>
        <extracomment>%1: the time-out in milliseconds; %2: what came back, or the status text.</extracomment>
        <translation>aucune réponse dans les %1 ms : %2</translation>
    </message>
    <message numerus="yes">
        <source>a slow answer: %n bytes by the time-out of %1 ms, and more still coming in (the device answers slowly: check its power supply; a longer --timeout waits for it)</source>
        <extracomment>%n: the bytes that had come in; %1: the time-out in milliseconds.</extracomment>
        <translation>
            <numerusform>une réponse lente : %n octet à l&apos;expiration du délai de %1 ms, et d&apos;autres arrivent encore (l&apos;appareil répond lentement : vérifiez son alimentation ; un --timeout plus long l&apos;attendra)</numerusform>
            <numerusform>une réponse lente : %n octets à l&apos;expiration du délai de %1 ms, et d&apos;autres arrivent encore (l&apos;appareil répond lentement : vérifiez son alimentation ; un --timeout plus long l&apos;attendra)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device answered wrongly: %1 (%2, %n bytes)</source>
        <extracomment>%n: the bytes that came back; %1: what was wrong; %2: the status text.</extracomment>
        <translation>
            <numerusform>l&apos;appareil a mal répondu : %1 (%2, %n octet)</numerusform>
            <numerusform>l&apos;appareil a mal répondu : %1 (%2, %n octets)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The settings cannot be saved: neither XDG_CONFIG_HOME nor HOME names a folder for them.</source>
        <translation>La configuration ne peut pas être enregistrée : ni XDG_CONFIG_HOME ni HOME ne désigne de dossier pour elle.</translation>
    </message>
    <message>
        <source>テキストファイル|*.txt|すべてのファイルを表示|*.*</source>
        <translation>Fichiers texte|*.txt|Tous les fichiers|*</translation>
    </message>
    <message>
        <source>an empty file name; give a file name.</source>
        <translation>un nom de fichier vide ; donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>the end points %1 and %2 are not those of a Limit step (1700 + 10 x step and 1300 - 10 x step)</source>
        <extracomment>%1: the file&apos;s UpperEnd; %2: its LowerEnd.</extracomment>
        <translation>les butées %1 et %2 ne correspondent à aucun pas de Limite (1700 + 10 x pas et 1300 - 10 x pas)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;.</extracomment>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: what the file holds in its place.</extracomment>
        <translation>%1 n&apos;est pas un nombre : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>%1: the value&apos;s name, &quot;Speed&quot;; %2: the file&apos;s value; %3 to %4: the value&apos;s range.</extracomment>
        <translation>%1 %2 est hors de la plage %3 à %4</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why, the system&apos;s reason or a sentence of this program&apos;s.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Impossible de lire le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1: the file&apos;s name; %2: why.</extracomment>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); save under another name.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube ne peut pas contenir de réglage) ; enregistrez sous un autre nom.</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, device or pipe cannot hold settings); choose a text file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube ne peut pas contenir de réglage) ; choisissez un fichier texte.</translation>
    </message>
    <message>
        <source>%1; it may now hold parts of both the old and the new settings.</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>%1 ; il peut maintenant contenir des parties de l&apos;ancien et du nouveau réglage.</translation>
    </message>
    <message>
        <source>It is too large to hold settings: larger than %1 KiB, where a setting takes a few dozen bytes; choose a file saved by this program.</source>
        <extracomment>%1: the largest size in KiB.</extracomment>
        <translation>Il est trop grand pour contenir un réglage : plus de %1 Kio, alors qu&apos;un réglage occupe quelques dizaines d&apos;octets ; choisissez un fichier enregistré par ce programme.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>cannot make %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de créer %1 : %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; give another file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 est aussi une entrée de cette commande ; donnez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>%1 is also the log of this command; give each output a file of its own.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 est aussi le journal de cette commande ; donnez à chaque sortie son propre fichier.</translation>
    </message>
    <message>
        <source>%1 is also the output of this command; give each output a file of its own.</source>
        <translation>%1 est aussi la sortie de cette commande ; donnez à chaque sortie son propre fichier.</translation>
    </message>
    <message>
        <source>%1 is a folder; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 est un dossier ; donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; give a file name.</source>
        <extracomment>%1: the file&apos;s name in quotes.</extracomment>
        <translation>%1 est un périphérique, un tube ou un socket, pas un fichier ; donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: its folder&apos;s name in quotes.</extracomment>
        <translation>impossible d&apos;écrire %1 : le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>cannot write %1: %2 is not a folder; give a file in a folder.</source>
        <extracomment>%1: the file&apos;s name in quotes; %2: what stands where its folder should be.</extracomment>
        <translation>impossible d&apos;écrire %1 : %2 n&apos;est pas un dossier ; donnez un fichier dans un dossier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>&quot;%1&quot;, ligne %2 : %3.
Rien n&apos;a été chargé : le réglage reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.
Nothing was loaded: the setting stays as it was.</source>
        <extracomment>%1: the file&apos;s name; %2: what is wrong in it.</extracomment>
        <translation>&quot;%1&quot; : %2.
Rien n&apos;a été chargé : le réglage reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>%1: the file&apos;s name; %2: the line number; %3: what is wrong there.</extracomment>
        <translation>%1, ligne %2 : %3</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>PulseStrerch</source>
        <translation>Étir. impulsion</translation>
    </message>
    <message>
        <source>Setup a Maintenance of a characteristic</source>
        <translation>Règle le maintien d&apos;une caractéristique</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 3(High)</source>
        <translation><byte value="xd"/>
  de 1(Faible) à 3(Élevé)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Setup a Operation speed</source>
        <translation>Règle la vitesse de déplacement</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Réaction initiale</translation>
    </message>
    <message>
        <source>Setup a Initial reaction of Servo</source>
        <translation>Règle la réaction initiale du servo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Low) to 10(High)</source>
        <translation><byte value="xd"/>
  de 1(Faible) à 10(Élevé)</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Bande morte</translation>
    </message>
    <message>
        <source>Set up a band of neutral</source>
        <translation>Règle la bande neutre</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 5(Max)</source>
        <translation><byte value="xd"/>
  de 1(Min) à 5(Max)</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Set up brakes characteristic of a stop</source>
        <translation>Règle le freinage à l&apos;arrêt</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Délai fail-safe</translation>
    </message>
    <message>
        <source>Set up the Time until it starts fail-safe<byte value="xd"/>
 operation</source>
        <translation>Règle le délai avant le passage en mode<byte value="xd"/>
 sécurité (fail-safe)</translation>
    </message>
    <message>
        <source>    1(Min) to 10(Max)</source>
        <translation>    de 1(Min) à 10(Max)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Set up the limit of an angle to work</source>
        <translation>Règle la limite de l&apos;angle de travail</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  1(Min) to 50(Max)</source>
        <translation><byte value="xd"/>
  de 0(Min) à 50(Max)</translation>
    </message>
    <message>
        <source>【Read】<byte value="xd"/>
 Read Data from Target</source>
        <translation>【Lire】<byte value="xd"/>
 Lire les données de la cible</translation>
    </message>
    <message>
        <source>【Program】<byte value="xd"/>
 Save Data to target</source>
        <translation>【Programmer】<byte value="xd"/>
 Écrire les données dans la cible</translation>
    </message>
    <message>
        <source>【Erase】<byte value="xd"/>
 Reset to factory seting</source>
        <translation>【Effacer】<byte value="xd"/>
 Revenir au réglage d&apos;usine</translation>
    </message>
    <message>
        <source>【Load】<byte value="xd"/>
 Load Set-up</source>
        <translation>【Charger】<byte value="xd"/>
 Charger un fichier de réglage</translation>
    </message>
    <message>
        <source>【Save】<byte value="xd"/>
 Save Set-up</source>
        <translation>【Enregistrer】<byte value="xd"/>
 Enregistrer un fichier de réglage</translation>
    </message>
    <message>
        <source>【Exit】<byte value="xd"/>
 Exit program</source>
        <translation>【Quitter】<byte value="xd"/>
 Quitter le programme</translation>
    </message>
    <message>
        <source>【CommPort】<byte value="xd"/>
 Set Port Number</source>
        <translation>【Port série】<byte value="xd"/>
 Choisir le numéro de port</translation>
    </message>
    <message>
        <source>【Target】<byte value="xd"/>
 Set Target</source>
        <translation>【Cible】<byte value="xd"/>
 Choisir la cible</translation>
    </message>
    <message>
        <source>How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1.</source>
        <translation>La vitesse de déplacement du servo. Plus élevé est plus rapide. Plage de 1 à 3, valeur d&apos;usine 1.</translation>
    </message>
    <message>
        <source>How strongly the servo reacts at first, as it starts to move. Higher is stronger. Range 1 to 10, factory value 5.</source>
        <translation>La force avec laquelle le servo réagit au début, lorsqu&apos;il commence à bouger. Plus élevé est plus fort. Plage de 1 à 10, valeur d&apos;usine 5.</translation>
    </message>
    <message>
        <source>How wide the neutral band is: the band about the centre in which the servo does not react. Higher is wider. Range 1 to 5, factory value 1.</source>
        <translation>La largeur de la bande neutre : la bande autour du centre dans laquelle le servo ne réagit pas. Plus élevé est plus large. Plage de 1 à 5, valeur d&apos;usine 1.</translation>
    </message>
    <message>
        <source>How the servo brakes as it stops: at 1 it goes a little past the stop and comes back, at 2 it stops without going past. Higher brakes harder. Range 1 to 2, factory value 1.</source>
        <translation>La façon dont le servo freine à l&apos;arrêt : à 1, il dépasse un peu le point d&apos;arrêt et revient, à 2, il s&apos;arrête sans le dépasser. Plus élevé freine plus fort. Plage de 1 à 2, valeur d&apos;usine 1.</translation>
    </message>
    <message>
        <source>How far the servo may turn either side of the centre: the limit of its working angle, which sets both end points, UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory value 30.</source>
        <translation>Jusqu&apos;où le servo peut tourner de part et d&apos;autre du centre : la limite de son angle de travail, qui fixe les deux butées, Butée haute et Butée basse. Plus élevé est plus large. Plage de 0 à 50, valeur d&apos;usine 30.</translation>
    </message>
    <message>
        <source>The upper end of the working angle, set by Limit: 1700 plus 10 for each step of Limit, as far above the centre 1500 as LowerEnd lies below it. Higher is wider. Range 1700 to 2200, factory value 2000.</source>
        <translation>L&apos;extrémité haute de l&apos;angle de travail, fixée par Limite : 1700 plus 10 par pas de Limite, aussi loin au-dessus du centre 1500 que Butée basse se trouve en dessous. Plus élevé est plus large. Plage de 1700 à 2200, valeur d&apos;usine 2000.</translation>
    </message>
    <message>
        <source>The lower end of the working angle, set by Limit: 1300 minus 10 for each step of Limit, as far below the centre 1500 as UpperEnd lies above it. Lower is wider. Range 800 to 1300, factory value 1000.</source>
        <translation>L&apos;extrémité basse de l&apos;angle de travail, fixée par Limite : 1300 moins 10 par pas de Limite, aussi loin en dessous du centre 1500 que Butée haute se trouve au-dessus. Plus bas est plus large. Plage de 800 à 1300, valeur d&apos;usine 1000.</translation>
    </message>
    <message>
        <source>How long the servo keeps up its drive once it has started to move, in levels: at a higher level the diagram&apos;s curve holds its top for longer, so the servo pushes on for longer towards where it is sent. Raise it when the servo stops short or gives way under load; lower it when it runs past or runs warm. Range 1 to 3 levels, factory value 1.</source>
        <translation>Combien de temps le servo maintient sa poussée une fois qu&apos;il a commencé à bouger, en niveaux : à un niveau plus élevé, la courbe du diagramme garde son sommet plus longtemps, et le servo pousse donc plus longtemps vers la position demandée. Augmentez-le quand le servo s&apos;arrête trop tôt ou cède sous la charge ; diminuez-le quand il dépasse sa cible ou chauffe. Plage de 1 à 3 niveaux, valeur d&apos;usine 1.</translation>
    </message>
    <message>
        <source>How long the servo waits, in levels, before it starts its fail-safe operation: a higher level waits longer. Lower it so that a servo that is blocked or has lost its signal protects itself sooner; raise it when the servo goes into fail-safe during normal work under a heavy load. Range 1 to 10 levels, factory value 5.</source>
        <translation>Combien de temps le servo attend, en niveaux, avant de passer en mode sécurité (fail-safe) : un niveau plus élevé attend plus longtemps. Diminuez-le pour qu&apos;un servo bloqué ou qui a perdu son signal se protège plus tôt ; augmentez-le quand le servo passe en mode sécurité en fonctionnement normal sous une forte charge. Plage de 1 à 10 niveaux, valeur d&apos;usine 5.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>COM%1 Completion</source>
        <translation>COM%1 terminé</translation>
    </message>
    <message>
        <source>COM%1 does not exist</source>
        <translation>COM%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>pas un périphérique série</translation>
    </message>
    <message>
        <source>bad address</source>
        <extracomment>%1: the address as given; %2: what is wrong with it.</extracomment>
        <translation>adresse incorrecte</translation>
    </message>
    <message>
        <source>host not found</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>machine introuvable</translation>
    </message>
    <message>
        <source>name server silent</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>serveur de noms muet</translation>
    </message>
    <message>
        <source>name server failed</source>
        <extracomment>%1: the machine&apos;s name.</extracomment>
        <translation>échec du serveur de noms</translation>
    </message>
    <message>
        <source>no such interface</source>
        <extracomment>%1: the IPv6 address with its interface, &quot;fe80::1%eth9&quot;; %2: the interface.</extracomment>
        <translation>interface inexistante</translation>
    </message>
    <message>
        <source>connection refused</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>no route</source>
        <extracomment>%1: the machine.</extracomment>
        <translation>pas de route</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>silent server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>serveur muet</translation>
    </message>
    <message>
        <source>not telnet</source>
        <extracomment>%1: the machine; %2: the TCP port number; %3: the address to use instead.</extracomment>
        <translation>pas telnet</translation>
    </message>
    <message>
        <source>no RFC 2217</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>pas de RFC 2217</translation>
    </message>
    <message>
        <source>connection closed</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>connexion fermée</translation>
    </message>
    <message>
        <source>flooding server</source>
        <extracomment>%1: the machine; %2: the TCP port number.</extracomment>
        <translation>serveur qui envoie sans fin</translation>
    </message>
    <message>
        <source>line settings refused</source>
        <extracomment>%1: the address; %2: the server&apos;s refusal.</extracomment>
        <translation>réglages de ligne refusés</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>%1: the address; %2: the system&apos;s reason.</extracomment>
        <translation>échec</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>open here</source>
        <translation>ouvert ici</translation>
    </message>
    <message>
        <source>COM%1 could not be opened: %2</source>
        <extracomment>%1 is the port&apos;s number; %2 what happened, e.g. &quot;name server silent&quot;.</extracomment>
        <translation>COM%1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes here (hidepid), so a program of another user may hold %1 unseen and take the answers.</source>
        <translation>/proc masque ici les processus des autres utilisateurs (hidepid) : un programme d&apos;un autre utilisateur peut donc occuper %1 sans être vu et intercepter les réponses.</translation>
    </message>
    <message>
        <source>Processes run here whose open files this user may not look into (another user&apos;s, say): one of them may hold %1 and take the answers.</source>
        <translation>Des processus tournent ici dont cet utilisateur ne peut pas voir les fichiers ouverts (ceux d&apos;un autre utilisateur, par exemple) : l&apos;un d&apos;eux peut occuper %1 et intercepter les réponses.</translation>
    </message>
    <message>
        <source>%1, a program known to take serial ports, runs here, and this user may not see which ports it holds: it may hold %2 and take the answers.</source>
        <translation>%1, un programme connu pour accaparer les ports série, tourne ici, et cet utilisateur ne peut pas voir quels ports il occupe : il peut occuper %2 et intercepter les réponses.</translation>
    </message>
    <message>
        <source>%1, programs known to take serial ports, run here, and this user may not see which ports they hold: one of them may hold %2 and take the answers.</source>
        <translation>%1, des programmes connus pour accaparer les ports série, tournent ici, et cet utilisateur ne peut pas voir quels ports ils occupent : l&apos;un d&apos;eux peut occuper %2 et intercepter les réponses.</translation>
    </message>
    <message>
        <source>If nothing here needs it, stop it: sudo systemctl stop %1.</source>
        <translation>Si rien ici n&apos;en a besoin, arrêtez-le : sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>If nothing here needs them, stop them: sudo systemctl stop %1.</source>
        <translation>Si rien ici n&apos;en a besoin, arrêtez-les : sudo systemctl stop %1.</translation>
    </message>
    <message>
        <source>To name the port&apos;s holder, look as a user who may see every process: %1</source>
        <translation>Pour savoir quel programme occupe le port, regardez en tant qu&apos;utilisateur autorisé à voir tous les processus : %1</translation>
    </message>
    <message>
        <source>low latency not supported</source>
        <translation>faible latence non prise en charge</translation>
    </message>
    <message>
        <source>low latency asked for on open</source>
        <translation>faible latence demandée à l&apos;ouverture</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <extracomment>a USB serial adapter&apos;s latency timer; %1 is a number of milliseconds.</extracomment>
        <translation>temporisateur de latence %1 ms</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>faible latence activée</translation>
    </message>
    <message>
        <source>low latency off</source>
        <translation>faible latence désactivée</translation>
    </message>
    <message>
        <source>A USB serial adapter (%1) is plugged in but has no serial device: brltty, a braille display driver, has probably taken it.
If you use no braille display, remove it and plug the adapter in again: sudo apt remove brltty</source>
        <extracomment>%1: the adapter&apos;s USB vendor and product, &quot;1a86:7523&quot;.</extracomment>
        <translation>Un adaptateur série USB (%1) est branché mais n&apos;a pas de périphérique série : brltty, un pilote d&apos;afficheur braille, l&apos;a probablement accaparé.
Si vous n&apos;utilisez pas d&apos;afficheur braille, désinstallez brltty et rebranchez l&apos;adaptateur : sudo apt remove brltty</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 does not exist (it is a link to %2, which is not there).</source>
        <extracomment>%1: the port&apos;s path; %2: the path the link points at.</extracomment>
        <translation>%1 n&apos;existe pas (c&apos;est un lien vers %2, qui n&apos;existe pas).</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? A plugged-in adapter gets a COM number of its own: open the port list and pick the number whose tip names it (`dravin-cli ports` lists them too).</source>
        <translation>L&apos;adaptateur est-il branché ? Un adaptateur branché reçoit son propre numéro COM : ouvrez la liste des ports et choisissez le numéro dont l&apos;info-bulle le nomme (`dravin-cli ports` les liste aussi).</translation>
    </message>
    <message>
        <source>You may not use %1 (it belongs to the group %2).
Join that group: sudo usermod -aG %2 $USER, then log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: the group that may use it.</extracomment>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser %1 (il appartient au groupe %2).
Rejoignez ce groupe : sudo usermod -aG %2 $USER, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>You may not use %1: no group you could join may use it (group %2, mode %3).
Have it given to the group dialout by a udev rule, e.g. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial.rules, then join that group: sudo usermod -aG dialout $USER, and log out and in again.</source>
        <extracomment>%1: the port&apos;s path; %2: its group; %3: its mode, &quot;600&quot;; %4: the device&apos;s name.</extracomment>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser %1 : aucun groupe que vous pourriez rejoindre n&apos;a le droit de l&apos;utiliser (groupe %2, mode %3).
Faites-le attribuer au groupe dialout par une règle udev, p. ex. KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; dans /etc/udev/rules.d/50-serial.rules, puis rejoignez ce groupe : sudo usermod -aG dialout $USER, et déconnectez-vous puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.
End that program, or choose another port.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 est utilisé par un autre programme.
Quittez ce programme, ou choisissez un autre port.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.
End that program, or choose another port.</source>
        <translation>%1 est utilisé par %2.
Quittez ce programme, ou choisissez un autre port.</translation>
    </message>
    <message>
        <source>%1 names the built-in serial port %2, but no such port is fitted (the kernel found no UART behind it).
Choose the port of a USB adapter instead: `dravin-cli ports` lists the serial devices present.</source>
        <extracomment>%1: the port&apos;s path; %2: the built-in port&apos;s name, &quot;ttyS0&quot;.</extracomment>
        <translation>%1 désigne le port série intégré %2, mais aucun port de ce type n&apos;est installé (le noyau n&apos;a trouvé aucun UART derrière).
Choisissez plutôt le port d&apos;un adaptateur USB : `dravin-cli ports` liste les périphériques série présents.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Choose the adapter&apos;s device, for example a /dev/serial/by-id/ path.</source>
        <extracomment>%1: the port&apos;s path.</extracomment>
        <translation>%1 n&apos;est pas un périphérique série. Choisissez le périphérique de l&apos;adaptateur, par exemple un chemin /dev/serial/by-id/.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The driver may have refused the line settings (1200 bit/s, 8N1).</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être ouvert : %2. Le pilote a peut-être refusé les réglages de ligne (1200 bit/s, 8N1).</translation>
    </message>
    <message>
        <source>%1: %2. A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>%1 : %2. Un port distant s&apos;écrit rfc2217://HOST:PORT ou socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>No name server knows %1. Check the name, or give the machine&apos;s IP address.</source>
        <translation>Aucun serveur de noms ne connaît %1. Vérifiez le nom, ou donnez l&apos;adresse IP de la machine.</translation>
    </message>
    <message>
        <source>The name server did not answer the look-up of %1. Check the network connection and the name server, or give the machine&apos;s IP address.</source>
        <translation>Le serveur de noms n&apos;a pas répondu à la résolution de %1. Vérifiez la connexion réseau et le serveur de noms, ou donnez l&apos;adresse IP de la machine.</translation>
    </message>
    <message>
        <source>The name server failed to look up %1. Check the name server, or give the machine&apos;s IP address.</source>
        <translation>Le serveur de noms n&apos;a pas pu résoudre %1. Vérifiez le serveur de noms, ou donnez l&apos;adresse IP de la machine.</translation>
    </message>
    <message>
        <source>This machine has no network interface %2 for %1. `ip -6 address` lists the interfaces and their link-local addresses.</source>
        <translation>Cette machine n&apos;a pas d&apos;interface réseau %2 pour %1. `ip -6 address` liste les interfaces et leurs adresses lien-local.</translation>
    </message>
    <message>
        <source>%1 refused the connection on port %2: no port server listens there. Check that ser2net runs on %1 and that its configuration has this port.</source>
        <translation>%1 a refusé la connexion sur le port %2 : aucun serveur de ports n&apos;y écoute. Vérifiez que ser2net tourne sur %1 et que sa configuration contient ce port.</translation>
    </message>
    <message>
        <source>The network has no way to %1. Check that the machine is on and connected, and its address.</source>
        <translation>Le réseau n&apos;a aucune route vers %1. Vérifiez que la machine est allumée et connectée, ainsi que son adresse.</translation>
    </message>
    <message>
        <source>%1 did not answer the connection to port %2. The machine is off, or a firewall drops the connection.</source>
        <translation>%1 n&apos;a pas répondu à la connexion sur le port %2. La machine est éteinte, ou un pare-feu rejette la connexion.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 took the connection and said nothing. Check that it is a port server (ser2net) and that no other client holds the port.</source>
        <translation>Le serveur sur %1, port %2, a accepté la connexion sans rien dire. Vérifiez que c&apos;est un serveur de ports (ser2net) et qu&apos;aucun autre client n&apos;occupe le port.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends plain bytes, not telnet: it is a raw port. Use %3, or give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Le serveur sur %1, port %2, envoie des octets bruts, pas du telnet : c&apos;est un port en mode raw. Utilisez %3, ou donnez au port le mode telnet(rfc2217) dans la configuration de ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 speaks telnet but does not let this program set the line (COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net&apos;s configuration.</source>
        <translation>Le serveur sur %1, port %2, parle telnet mais ne laisse pas ce programme régler la ligne (COM-PORT-OPTION). Donnez au port le mode telnet(rfc2217) dans la configuration de ser2net.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection at once (it serves one client at a time, or is still releasing the device): try again in a moment.</source>
        <translation>Le serveur sur %1, port %2, a fermé la connexion aussitôt (il sert un client à la fois, ou libère encore le périphérique) : réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 sends telnet commands without end and does not read the answers: it is no port server this program can use. Check what listens there.</source>
        <translation>Le serveur sur %1, port %2, envoie des commandes telnet sans fin et ne lit pas les réponses : ce n&apos;est pas un serveur de ports utilisable par ce programme. Vérifiez ce qui écoute là.</translation>
    </message>
    <message>
        <source>The server on %1 port %2 closed the connection. Another client may hold the port: ser2net serves one at a time.</source>
        <translation>Le serveur sur %1, port %2, a fermé la connexion. Un autre client occupe peut-être le port : ser2net en sert un à la fois.</translation>
    </message>
    <message>
        <source>%1: %2. Check that the port server&apos;s device can run at 1200 bit/s, 8N1.</source>
        <translation>%1 : %2. Vérifiez que le périphérique du serveur de ports peut fonctionner à 1200 bit/s, 8N1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>%1 was found, but the program could not start a thread for it: %2. Close other programs and choose the port again.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 a été trouvé, mais le programme n&apos;a pas pu démarrer de thread pour lui : %2. Fermez d&apos;autres programmes et choisissez à nouveau le port.</translation>
    </message>
    <message>
        <source>%1 was found, but its driver refused a line setting (1200 bit/s, 8 data bits, no parity, one stop bit): %2.</source>
        <extracomment>%1: the port&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>%1 a été trouvé, mais son pilote a refusé un réglage de ligne (1200 bit/s, 8 bits de données, sans parité, un bit d&apos;arrêt) : %2.</translation>
    </message>
    <message>
        <source>%1: checking…</source>
        <extracomment>a port&apos;s tip while its facts are looked up; %1: the port, &quot;COM1&quot;.</extracomment>
        <translation>%1 : vérification…</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Read Complete</source>
        <translation>Lecture terminée</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>Communication failed</source>
        <translation>Échec de la communication</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of Servo</source>
        <translation>Vérifiez le branchement du câble ou l&apos;alimentation du servo</translation>
    </message>
    <message>
        <source>Please check connection of a cable or a power supply of universal controller</source>
        <translation>Vérifiez le branchement du câble ou l&apos;alimentation du contrôleur universel</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>PulseStretch</source>
        <translation>Étir. impulsion</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Réaction initiale</translation>
    </message>
    <message>
        <source>DeadBandWidth</source>
        <translation>Bande morte</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>ProtectionTimer</source>
        <translation>Délai fail-safe</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>UpperEnd</source>
        <translation>Butée haute</translation>
    </message>
    <message>
        <source>LowerEnd</source>
        <translation>Butée basse</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>no display</source>
        <translation>aucun affichage</translation>
    </message>
    <message>
        <source>%s: cannot reach %s.
Start it in a desktop session, point DISPLAY at a running X server or WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X server: xvfb-run -a %s
</source>
        <translation>%s : impossible d&apos;atteindre %s.
Lancez-le dans une session de bureau, faites pointer DISPLAY vers un serveur X actif ou WAYLAND_DISPLAY vers un compositeur Wayland actif, ou lancez-le sur un serveur X virtuel : xvfb-run -a %s
</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Please prepare a<byte value="xd"/>
UniversalCountroler</source>
        <translation>Veuillez préparer un<byte value="xd"/>
contrôleur universel</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>The universal controller<byte value="xd"/>
cannot do elimination</source>
        <translation>Le contrôleur universel<byte value="xd"/>
ne peut pas effacer</translation>
    </message>
    <message>
        <source>Read takes the setting from the servo (or the universal controller chosen under Target), Program writes the window&apos;s setting into it, Erase puts the servo back to its factory setting.
PortNumber chooses the port; each item&apos;s tip names the device behind it.

Keys: Tab moves between the controls, Space presses a button, Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.

How a servo is wired to a USB serial adapter, and what a silent line tells: %2. Which port the servo is on: dravin-cli scan probes them all at once.

The setting and the chosen port are kept in %1.</source>
        <translation>Lire prend le réglage dans le servo (ou dans le contrôleur universel choisi sous Cible), Programmer y écrit le réglage de la fenêtre, Effacer remet le servo à son réglage d&apos;usine.
N° de port choisit le port ; l&apos;info-bulle de chaque entrée nomme le périphérique correspondant.

Touches : Tab passe d&apos;un élément à l&apos;autre, Espace appuie sur un bouton, Ctrl+O charge un fichier de réglage, Ctrl+S en enregistre un, F1 affiche cette fenêtre.

Comment câbler un servo à un adaptateur série USB, et ce que révèle une ligne muette : %2. Sur quel port se trouve le servo : dravin-cli scan les sonde tous à la fois.

Le réglage et le port choisi sont conservés dans %1.</translation>
    </message>
    <message>
        <source>no file (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>aucun fichier (ni XDG_CONFIG_HOME ni HOME n&apos;est défini)</translation>
    </message>
    <message>
        <source>Servo Setting V3.0</source>
        <translation>Réglage de servo V3.0</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>PortNumber</source>
        <translation>N° de port</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>dravin: option inconnue %s
%s</translation>
    </message>
    <message>
        <source>dravin: --trace needs a file name
</source>
        <translation>dravin: --trace demande un nom de fichier
</translation>
    </message>
    <message>
        <source>dravin: --trace is given twice
</source>
        <translation>dravin: --trace est donnée deux fois
</translation>
    </message>
    <message>
        <source>dravin: the trace %s could not be written: %s
</source>
        <translation>dravin: la trace %s n&apos;a pas pu être écrite : %s
</translation>
    </message>
    <message>
        <source>dravin: no display found (DISPLAY is not set); run it under xvfb-run, e.g.: xvfb-run -a %s
</source>
        <translation>dravin: aucun affichage trouvé (DISPLAY n&apos;est pas défini) ; lancez-le sous xvfb-run, p. ex. : xvfb-run -a %s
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
        <translation>dravin: démo : un servo simulé sur COM1 (%s)
</translation>
    </message>
    <message>
        <source>the simulated servo (dravin-servo-sim) is not installed beside the program</source>
        <translation>le servo simulé (dravin-servo-sim) n&apos;est pas installé à côté du programme</translation>
    </message>
    <message>
        <source>no folder for the demo: %1</source>
        <translation>aucun dossier pour la démo : %1</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 n&apos;a pas démarré : %2</translation>
    </message>
    <message>
        <source>%1 gave no line</source>
        <translation>%1 n&apos;a fourni aucune ligne</translation>
    </message>
    <message>
        <source>the X display %1 (DISPLAY)</source>
        <extracomment>a display the window could not reach; %1: its name, &quot;:0&quot;.</extracomment>
        <translation>l&apos;affichage X %1 (DISPLAY)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)</source>
        <extracomment>a display the window could not reach; %1: its name; %2: its socket&apos;s path.</extracomment>
        <translation>l&apos;affichage Wayland %1 (WAYLAND_DISPLAY, socket %2)</translation>
    </message>
    <message>
        <source>the platform %1 (QT_QPA_PLATFORM)</source>
        <extracomment>the toolkit&apos;s platform the window could not start on; %1: its name.</extracomment>
        <translation>la plateforme %1 (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1, one step down</source>
        <extracomment>a value&apos;s button that lowers it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, un cran en dessous</translation>
    </message>
    <message>
        <source>%1, one step up</source>
        <extracomment>a value&apos;s button that raises it by one, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>%1, un cran au-dessus</translation>
    </message>
    <message>
        <source>%1 diagram</source>
        <extracomment>a value&apos;s diagram, for a screen reader; %1: the value&apos;s name.</extracomment>
        <translation>Diagramme de %1</translation>
    </message>
    <message>
        <source>Communication failed

%1</source>
        <extracomment>%1: what happened on which port, and what to try.</extracomment>
        <translation>Échec de la communication

%1</translation>
    </message>
    <message>
        <source>In the diagram, green marks a low setting, yellow a middle one and red a high one.</source>
        <translation>Dans le diagramme, le vert indique un réglage bas, le jaune un réglage moyen et le rouge un réglage élevé.</translation>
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
        <translation>Utilisation : dravin [--trace FILE] [--demo]
La fenêtre de l&apos;outil de réglage de servo. Avec --trace FILE, chaque échange
écrit ce qui passe sur la ligne série dans FILE (un fichier ordinaire ou
nouveau ; - pour la sortie d&apos;erreur) : millisecondes depuis le démarrage, sens,
octets en hexadécimal, l&apos;écho distingué de la réponse de l&apos;appareil. dravin-cli
fait de même en ligne de commande. Code de sortie 1 pour un affichage
inaccessible, 2 pour une trace qui ne peut pas être ouverte, 5 pour une trace
qui n&apos;a pas pu être écrite.
  --demo          fonctionner avec un servo simulé sur COM1, pour cette
                  exécution seulement, avec sa propre configuration (celle de
                  l&apos;utilisateur et ses liens de ports restent inchangés)
  --help, -h      ce texte
  --version, -v   la version
</translation>
    </message>
</context>
</TS>
