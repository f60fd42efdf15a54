// dravin-cli in another language: its messages and help are translated, and nothing a script
// reads changes (files, JSON, CSV, traces, exit statuses).
#include "../cli/CliFixture.h"
#include "PseudoText.h"
#include "TextColumns.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <locale.h>

namespace {
// What a run leaves for a script: its status, its standard output unless that is for a person,
// and its files.
struct TCommandRow {
    const char *what;
    QStringList args; // OUT stands for a file name of the run's own in the test's folder
    QStringList files;
    bool humanOutput = false; // standard output is for a person: help, a tally
};

class CliLanguage : public Cli {
protected:
    // Started under LANG=`locale` with LANGUAGE set to `language` (the C texts when both are
    // the default). OUT in the arguments stands for `out`, else the language, else "C".
    void StartIn(QProcess &cli, const QString &language, QStringList args,
                 const QString &locale = QStringLiteral("C.UTF-8"), QString out = {}) {
        if (out.isEmpty())
            out = language.isEmpty() ? QStringLiteral("C") : language;
        for (QString &a : args)
            a.replace("PORT", port).replace("DIR", folder.path()).replace("OUT", out);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE", "DRAVIN_PORT"})
            environment.remove(name);
        environment.insert("LANG", locale);
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        if (!language.isEmpty())
            environment.insert("LANGUAGE", language);
        cli.setProcessEnvironment(environment);
        cli.start(program, args);
        EXPECT_TRUE(cli.waitForStarted());
        cli.closeWriteChannel();
    }

    TRun RunIn(const QString &language, const QStringList &args) {
        QProcess cli;
        StartIn(cli, language, args);
        return Finish(cli);
    }

    // Run under the locale `locale` alone (its language's catalog, if any, and its numbers).
    TRun RunUnder(const QString &locale, const QStringList &args) {
        QProcess cli;
        StartIn(cli, {}, args, locale, QString(locale).remove('.'));
        return Finish(cli);
    }

    // A file of a run, with what differs from run to run whatever the language taken out: the
    // trace's times, the batch record's time, run and cycle time.
    QByteArray Steady(const QString &name) {
        QByteArray bytes = Read(name);
        if (name.endsWith(".trace"))
            return QString::fromUtf8(bytes)
                .replace(QRegularExpression(QStringLiteral("(?m)^ *[0-9.]+")), "T")
                .toUtf8();
        if (!name.endsWith(".csv"))
            return bytes;
        QByteArrayList rows = bytes.split('\n');
        for (QByteArray &row : rows) {
            QByteArrayList cells = row.split(',');
            for (const int volatileCell : {14, 1, 0}) // cycle_ms, run_id, time
                if (cells.size() > volatileCell)
                    cells[volatileCell] = "-";
            row = cells.join(',');
        }
        return rows.join('\n');
    }

    // The command that names a port's holder unseen by this user is typed as it is.
    QStringList Values() const { return {port, folder.path(), "sudo dravin-cli"}; }

    // What help and messages name as a script types it: commands, options and their values'
    // names; and the option parser's words for an unknown option, Qt's own, from Qt's catalog.
    static QRegularExpression Names() {
        return QRegularExpression(
            QStringLiteral("(?<![\\p{L}-])(--?[a-z][a-z-]*|read|program|erase|verify|batch|scan|"
                           "ports|help|setting|output|trace|log|"
                           "servo|controller|P|T|N|MS|TEXT|PATH|FILE(\\.csv)?|COMn)(?![\\p{L}])|"
                           "Unknown option '[^']*'\\."));
    }

    QString program = DRAVIN_CLI;

    std::string Untranslated(const QByteArray &shown) const {
        return UntranslatedPart(QString::fromUtf8(shown), Values(), Names());
    }

    // The command run in C and in the pseudo-language: its messages bracketed, what scripts read
    // byte for byte the same.
    void ExpectTranslatedAndScriptsUnchanged(const TCommandRow &row) {
        SCOPED_TRACE(row.what);
        const TRun c = RunIn({}, row.args);
        const TRun xx = RunIn("xx", row.args);
        EXPECT_EQ(xx.exit, c.exit);
        if (row.humanOutput) {
            EXPECT_NE(xx.out, c.out);
            EXPECT_EQ(Untranslated(xx.out), "") << xx.out.toStdString();
        } else {
            EXPECT_EQ(xx.out, c.out);
        }
        for (const QString &file : row.files) {
            const QString cFile = QString(file).replace("OUT", "C");
            EXPECT_FALSE(Read(cFile).isEmpty()) << cFile.toStdString();
            EXPECT_EQ(Steady(QString(file).replace("OUT", "xx")), Steady(cFile))
                << file.toStdString();
        }
        EXPECT_EQ(Untranslated(xx.err), "") << xx.err.toStdString();
        if (!c.err.isEmpty()) {
            EXPECT_NE(xx.err, c.err);
        }
    }
};

const TCommandRow Commands[] = {
    {"read to a file", {"read", "-p", "PORT", "-o", "DIR/OUT.txt"}, {"OUT.txt"}},
    {"read as JSON", {"read", "-p", "PORT", "--json"}, {}},
    {"read traced",
     {"read", "-p", "PORT", "--trace", "DIR/OUT.trace", "-o", "DIR/OUT.set"},
     {"OUT.trace", "OUT.set"}},
    {"program and verify", {"program", "-p", "PORT", "DIR/setting.txt"}, {}},
    {"verify", {"verify", "-p", "PORT", "DIR/setting.txt"}, {}},
    {"a batch with its record",
     {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1", "--log", "DIR/OUT.csv"},
     {"OUT.csv"},
     true}, // the servos' outcomes and the tally, for the person at the station
    {"scan as JSON", {"scan", "-p", "PORT", "--json"}, {}},
    {"ports as JSON", {"ports", "--json"}, {}},
    {"a port beyond COM8", {"read", "-p", "COM9"}, {}},
    {"no port given", {"read"}, {}},
    {"a device that is not there", {"read", "-p", "DIR/gone"}, {}},
    {"a set-up file that is not there", {"program", "-p", "PORT", "DIR/none.txt"}, {}},
    {"a set-up file with a line missing", {"program", "-p", "PORT", "DIR/short.txt"}, {}},
    {"an output under a file", {"read", "-p", "PORT", "-o", "DIR/setting.txt/OUT.txt"}, {}},
    {"the trace over the output",
     {"read", "-p", "PORT", "-o", "DIR/OUT.same", "--trace", "DIR/OUT.same"},
     {}},
    {"the trace over the log",
     {"batch", "-p", "PORT", "DIR/setting.txt", "--log", "DIR/OUT.same", "--trace", "DIR/OUT.same"},
     {}},
    {"scan", {"scan", "-p", "PORT", "-p", "DIR/setting.txt"}, {}, true},
    {"an unknown option", {"read", "--colour"}, {}},
    {"the help", {"--help"}, {}, true},
    {"a command's help", {"help", "batch"}, {}, true},
};

// The pseudo-language (xx) puts every translated text in brackets: the runs' messages must be
// bracketed, what scripts read byte for byte the same as in the C locale.
TEST_F(CliLanguage, MessagesTranslatedAndWhatScriptsReadUnchanged) {
    StartSim();
    Write("short.txt", "3\r\n");
    for (const TCommandRow &row : Commands)
        ExpectTranslatedAndScriptsUnchanged(row);
}

// Under a locale that writes a decimal comma (or a space between thousands), what scripts read
// is byte for byte what the C locale gives: the record's columns where its header says, traces'
// times with a point, JSON, set-up files saved and loaded, exit statuses.
TEST_F(CliLanguage, WhatScriptsReadIsTheSameUnderEveryLocale) {
    StartSim();
    Write("short.txt", "3\r\n");
    for (const char *locale :
         {"de_DE.UTF-8", "fr_FR.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8", "pl_PL.UTF-8"}) {
        SCOPED_TRACE(locale);
        const locale_t installed = ::newlocale(LC_ALL_MASK, locale, nullptr);
        ASSERT_TRUE(installed) << "scripts/install-deps generates this locale";
        ::freelocale(installed);
        const QString out = QString(locale).remove('.');
        for (const TCommandRow &row : Commands) {
            SCOPED_TRACE(row.what);
            for (const QString &file : row.files) // a record is appended to: each run its own
                for (const QString &name : {QStringLiteral("C"), out})
                    QFile::remove(folder.filePath(QString(file).replace("OUT", name)));
            const TRun c = RunIn({}, row.args);
            const TRun there = RunUnder(locale, row.args);
            EXPECT_EQ(there.exit, c.exit);
            if (!row.humanOutput) {
                EXPECT_EQ(there.out, c.out);
            }
            for (const QString &file : row.files)
                EXPECT_EQ(Steady(QString(file).replace("OUT", out)),
                          Steady(QString(file).replace("OUT", "C")))
                    << file.toStdString();
        }
    }
}

// The values that differ after verify, program or erase, a line each, in the language asked for;
// the same lines in the same order as in the C locale, and the same exit status.
TEST_F(CliLanguage, DifferencesToldInTheLanguageAskedFor) {
    const struct {
        const char *what;
        QStringList args;
        Fault fault;
    } rows[] = {
        {"verify", {"verify", "-p", "PORT", "DIR/setting.txt"}, Fault::None},
        {"program", {"program", "-p", "PORT", "DIR/setting.txt"}, Fault::KeepsSetting},
        {"erase", {"erase", "-p", "PORT"}, Fault::KeepsSetting},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        StartSim();
        sim->SetFault(r.fault);
        const TRun c = RunIn({}, r.args);
        const TRun xx = RunIn("xx", r.args);
        EXPECT_EQ(c.exit, 1) << c.err.toStdString();
        EXPECT_EQ(xx.exit, c.exit);
        const QByteArrayList cLines = c.out.trimmed().split('\n');
        const QByteArrayList xxLines = xx.out.trimmed().split('\n');
        ASSERT_EQ(xxLines.size(), cLines.size()) << xx.out.toStdString();
        // The value's name leads, as files and JSON name it, in every language.
        const auto nameOf = [](const QByteArray &line) {
            return line.left(line.indexOf(line.contains('[') ? '[' : ':'));
        };
        for (qsizetype i = 0; i < cLines.size(); ++i) {
            EXPECT_TRUE(cLines[i].contains(", servo holds ")) << cLines[i].toStdString();
            EXPECT_EQ(nameOf(xxLines[i]), nameOf(cLines[i]));
            EXPECT_EQ(Untranslated(xxLines[i].mid(nameOf(xxLines[i]).size())), "")
                << xxLines[i].toStdString();
        }
    }
}

// The ports' list tells each port's state and its driver's latency in the language asked for.
TEST_F(CliLanguage, PortStatesAndLatenciesToldInTheLanguageAskedFor) {
    const TRun xx = RunIn("xx", {"ports"});
    ASSERT_EQ(xx.exit, 0) << xx.err.toStdString();
    int rows = 0;
    for (const QByteArray &line : xx.out.split('\n')) {
        if (!line.startsWith("COM"))
            continue;
        ++rows;
        // "COM1  /dev/ttyS0  free, low latency on": the last column is for a person.
        const QString details = QString::fromUtf8(line).split(QRegularExpression("\\s{2,}")).last();
        EXPECT_EQ(Untranslated(details.toUtf8()), "") << line.toStdString();
    }
    EXPECT_EQ(rows, 8) << xx.out.toStdString();
}

// A servo that answers wrongly: scan tells the person in the language asked for, and its JSON
// keeps the words as written.
TEST_F(CliLanguage, WrongAnswersToldTranslatedAndRecordedAsWritten) {
    const struct {
        Fault fault;
        TCommandRow row;
    } rows[] = {
        {Fault::WrongChecksum, {"scan's list", {"scan", "-p", "PORT"}, {}, true}},
        {Fault::WrongChecksum, {"scan as JSON", {"scan", "-p", "PORT", "--json"}, {}}},
    };
    for (const auto &r : rows) {
        StartSim();
        sim->SetFault(r.fault, -1);
        ExpectTranslatedAndScriptsUnchanged(r.row);
    }
}

// A port bound to a device: its state in the language asked for. The link goes beside a copy
// of the program in the test's folder, not beside the one that is built; its catalogs with it.
TEST_F(CliLanguage, PortBoundToADeviceToldTranslated) {
    MakeProgramFolder(program);
    ASSERT_TRUE(QFile::link(DRAVIN_CATALOG_DIR, folder.filePath("prog/translations")));
    ExpectTranslatedAndScriptsUnchanged(
        {"a port bound to a file", {"ports", "--bind", "COM5", "DIR/setting.txt"}, {}, true});
}

// The batch's word while a servo's answers keep coming back broken, with their reason.
TEST_F(CliLanguage, BrokenAnswersWhileWaitingToldTranslated) {
    StartSim();
    sim->SetFault(Fault::WrongChecksum, -1);
    QProcess cli;
    StartIn(cli, "xx", {"batch", "-p", "PORT", "DIR/setting.txt", "--count", "1"});
    const QByteArray told = OutputUntil(cli, "\n", 20000);
    ::kill(static_cast<pid_t>(cli.processId()), SIGTERM);
    Finish(cli);
    ASSERT_TRUE(told.endsWith('\n')) << told.toStdString();
    EXPECT_EQ(Untranslated(told), "") << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("ŵŕöñĝ çĥéçķšûɱ").toUtf8())) << told.toStdString();
}

// A port that is not there is explained in the language asked for, with the same status.
TEST_F(CliLanguage, MissingPortInTheUsersLanguage) {
    const TRun c = RunIn({}, {"read", "-p", "COM9"});
    const TRun xx = RunIn("xx", {"read", "-p", "COM9"});
    EXPECT_EQ(c.exit, 2);
    EXPECT_EQ(xx.exit, c.exit);
    EXPECT_TRUE(c.err.startsWith("dravin-cli: --port COM9: the ports are COM1 to COM8"))
        << c.err.toStdString();
    EXPECT_TRUE(xx.err.startsWith('[')) << xx.err.toStdString();
    EXPECT_TRUE(xx.err.contains(QString::fromUtf8("ţĥé þöŕţš åŕé ÇÖṀ1 ţö ÇÖṀ8").toUtf8()))
        << xx.err.toStdString();
}
} // namespace

// What a person reads first, in every language shipped and in one that is not: the help of the
// window and the command line, help setting, a failed read and ports. Nothing is left in English
// (nor, where the language is not shipped, in the Japanese texts as written), and no line of a
// help is wider than a terminal's 80 columns, a CJK character counting two.
TEST_F(CliLanguage, FirstTextsInEveryLanguageWholeAndWithin80Columns) {
    // Words of English that no other shipped language writes (what is typed, COMMAND or
    // [OPTIONS], stays as it is).
    static const QRegularExpression english(
        QStringLiteral("\\b(The|the|and|not|with|from|this|that|which|cannot|could|does|did|into|"
                       "its|their|there|been|have|would|than|when|where|answer|answered|nothing|"
                       "Usage)\\b"));
    static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30FF}]"));
    // A help text is laid out for the terminal; a message is one line a script may grep.
    const struct {
        const char *program;
        QStringList args;
        bool help;
    } runs[] = {
        {DRAVIN_CLI, {"--help"}, true},
        {DRAVIN_CLI, {"help", "batch"}, true},
        {DRAVIN_CLI, {"help", "setting"}, true},
        {DRAVIN_CLI, {"read", "-t", "controller", "-p", "PORT", "--timeout", "150"}, false},
        {DRAVIN_CLI, {"read", "-p", "/dev/null"}, false},
        {DRAVIN_CLI, {"ports"}, false},
        {DRAVIN_APP, {"--help"}, true},
        {DRAVIN_SIM, {"--help"}, true},
    };
    for (const char *language :
         {"de", "es", "fr", "it", "ja", "pl", "ru", "zh_CN", "zh_TW", "pt_BR", "en"}) {
        for (const auto &run : runs) {
            QProcess process;
            program = QString::fromUtf8(run.program);
            StartIn(process, QString::fromUtf8(language), run.args);
            const TRun shown = Finish(process);
            const QString text = QString::fromUtf8(shown.out + shown.err);
            const std::string where =
                std::string(language) + ": " + run.args.join(' ').toStdString();
            EXPECT_FALSE(text.trimmed().isEmpty()) << where;
            for (const QString &line : text.split('\n')) {
                EXPECT_TRUE(!run.help || DisplayWidth(line.toStdString()) <= 80)
                    << where << ": " << line.toStdString();
            }
            // A language not shipped gets English.
            const bool shipped = std::string(language) != "pt_BR" && std::string(language) != "en";
            // The simulator speaks to developers, in English only.
            if (shipped && program != DRAVIN_SIM) {
                EXPECT_FALSE(text.contains(english))
                    << where << ": " << english.match(text).captured().toStdString() << " in "
                    << text.toStdString();
            }
            EXPECT_EQ(text.contains(japanese),
                      std::string(language) == "ja" && program != DRAVIN_SIM)
                << where;
        }
    }
}
