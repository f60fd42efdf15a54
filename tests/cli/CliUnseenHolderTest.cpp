// A port held by a process whose open files this user may not look into: the port opens, the
// holder takes the answers, and the words say who that may be and what to do rather than only
// blaming the wiring.
#include "CliFixture.h"
#include "PortHolder.h"

#include <QProcess>
#include <unistd.h>

TEST_F(Cli, AnswersTakenByAHolderThisUserCannotSeeAreToldWithWhoItMayBe) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the holder must be a process the command's user cannot look into: root "
                        "starts it and runs the commands as the user nobody";
    QString program;
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program));
    ASSERT_NO_FATAL_FAILURE(OpenProgramFolderToAll());
    // Holders that read the line as a daemon would: copies of cat, one under ModemManager's name.
    for (const char *name : {"ModemManager", "cat"})
        ASSERT_TRUE(QFile::copy("/bin/cat", folder.filePath(name)));
    const struct {
        const char *name;
        const char *holder; // none: the servo's line is left to the command
        const char *says;   // the first of the lines added; %1 is the holder's PID
        const char *stop;   // what to stop; none for a holder of no known name
    } rows[] = {
        {"ModemManager takes the answers", "ModemManager",
         "ModemManager (PID %1), a program known to take serial ports, runs here", "ModemManager"},
        {"a holder of no known name takes the answers", "cat",
         "Processes run here whose open files this user may not look into", nullptr},
        {"nobody else on the line", nullptr, nullptr, nullptr},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        ServoSim servo(servosim::Options{true, 1200, Role::Servo, 0}); // paced as a real line
        servo.SetSetting(SimSetting);
        const QString line = QString::fromStdString(servo.SlavePath());
        ASSERT_EQ(::chmod(servo.SlavePath().c_str(), 0666), 0);
        QProcess holder;
        if (r.holder) {
            ASSERT_TRUE(HoldPortOpen(holder, line, {}, {folder.filePath(r.holder)}));
        }
        const QString pid = QString::number(holder.processId());

        const TRun read = RunInFolder(AsNobody() + QStringList{program, "read", "-p", line});
        const TRun scan = RunInFolder(AsNobody() + QStringList{program, "scan", "-p", line});
        const TRun json =
            RunInFolder(AsNobody() + QStringList{program, "scan", "--json", "-p", line});
        const TRun ports = RunInFolder(AsNobody() + QStringList{program, "ports"});
        if (!r.holder) {
            EXPECT_EQ(read.exit, 0) << read.err.toStdString();
            EXPECT_EQ(read.err, "");
            EXPECT_EQ(scan.exit, 0) << scan.out.toStdString();
            EXPECT_EQ(scan.out.count('\n'), 2)
                << "the plan and the port: " << scan.out.toStdString();
            continue;
        }
        EXPECT_NE(read.exit, 0) << "the holder left the whole answer: " << read.err.toStdString();
        const QByteArray says = QString(r.says).arg(pid).toUtf8();
        const QByteArray look = "sudo dravin-cli scan -p " + line.toUtf8();
        for (const QByteArray &words : {read.err, scan.out}) {
            EXPECT_TRUE(words.contains(says)) << words.toStdString();
            EXPECT_TRUE(words.contains(look)) << words.toStdString();
            EXPECT_EQ(words.contains("sudo systemctl stop " + QByteArray(r.stop ? r.stop : "")),
                      r.stop != nullptr)
                << words.toStdString();
            EXPECT_EQ(words.contains("(PID " + pid.toUtf8() + ")"), r.stop != nullptr)
                << words.toStdString();
        }
        // A script's output stays as it was; the words go where the plan went.
        EXPECT_FALSE(json.out.contains("PID")) << json.out.toStdString();
        EXPECT_TRUE(json.err.contains(says)) << json.err.toStdString();
        // Only a program known to take ports makes the list's "free" doubtful.
        EXPECT_EQ(ports.out.contains("(PID " + pid.toUtf8() + ")"), r.stop != nullptr)
            << ports.out.toStdString();
        EXPECT_FALSE(ports.out.contains("whose open files")) << ports.out.toStdString();
        holder.kill();
        holder.waitForFinished();
    }
}
