// Where the settings and the port links live: the program folder when it may be written, else
// the user's folder; COMn looks in both, the program folder first.
#include "ComPorts.h"
#include "ProgramFolder.h"
#include "WiringPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class Folders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.isValid() && config.isValid());
        SetProgramFolder(program.path());
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { SetProgramFolder(QString()); }

    // SettingsFolder() as the user nobody sees it: root may write anywhere.
    QString SettingsFolderOfNobody() {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return {};
        const pid_t pid = fork();
        if (pid == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
            const QByteArray folder = SettingsFolder().toLocal8Bit();
            _exit(::write(pipe[1], folder.constData(), folder.size()) == folder.size() ? 0 : 1);
        }
        ::close(pipe[1]);
        char buffer[4096];
        const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
        ::close(pipe[0]);
        waitpid(pid, nullptr, 0);
        return QString::fromLocal8Bit(buffer, n > 0 ? int(n) : 0);
    }

    QTemporaryDir program, config;
};
} // namespace

TEST_F(Folders, TheUserFolderComesFromAnAbsoluteConfigHomeElseFromHome) {
    const char *const unset = nullptr;
    const struct {
        const char *name;
        const char *configHome, *home;
        QString user;
    } rows[] = {
        {"an absolute config home", "/cfg", "/home/u", "/cfg/dravin/"},
        {"a relative config home is ignored", "cfg", "/home/u", "/home/u/.config/dravin/"},
        {"an empty config home is ignored", "", "/home/u", "/home/u/.config/dravin/"},
        {"no config home", unset, "/home/u", "/home/u/.config/dravin/"},
        {"neither", unset, unset, ""},
        {"an empty home", unset, "", ""},
        {"a relative home", unset, "u", ""},
    };
    const QByteArray savedHome = qgetenv("HOME");
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        for (const auto &[name, value] :
             {std::pair{"XDG_CONFIG_HOME", r.configHome}, std::pair{"HOME", r.home}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        EXPECT_EQ(UserFolder(), r.user);
        EXPECT_EQ(ComPortPath(2), "/dev/ttyS1") << "no link is looked for in a relative folder";
    }
    setenv("HOME", savedHome.constData(), 1);
}

TEST_F(Folders, AReadOnlyProgramFolderSendsTheSettingsToTheUserFolder) {
    if (getuid() != 0)
        GTEST_SKIP() << "acting as the user nobody needs root";
    const QString user = config.path() + "/dravin/";
    EXPECT_EQ(UserFolder(), user);
    ASSERT_EQ(::chmod(program.path().toLocal8Bit(), 0755), 0); // nobody may not write there
    EXPECT_EQ(SettingsFolderOfNobody(), user);
    // A settings file nobody may write keeps portable use in the program folder.
    QFile ini(program.filePath("Pelgra.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    ASSERT_EQ(::chmod(ini.fileName().toLocal8Bit(), 0666), 0);
    EXPECT_EQ(SettingsFolderOfNobody(), program.path() + "/");
    ASSERT_EQ(::chmod(program.path().toLocal8Bit(), 0777), 0);
    QFile::remove(ini.fileName());
    EXPECT_EQ(SettingsFolderOfNobody(), program.path() + "/");
    ASSERT_EQ(::chmod(program.path().toLocal8Bit(), 0700), 0);
}

// An installed program run by root, who may write in its folder, still keeps its settings in
// the user folder: a file left in /usr/bin belongs to no package and outlives its removal. Only
// the folder's path is looked at; nothing is written there.
TEST_F(Folders, AProgramInASystemFolderKeepsItsSettingsInTheUserFolder) {
    const QString user = config.path() + "/dravin/";
    // Also reached through a link of the user's to it.
    const QString linked = program.filePath("tools");
    ASSERT_TRUE(QFile::link("/usr/bin", linked));
    for (const QString &system : {QString("/usr/bin"), QString("/usr/local/bin"), QString("/bin"),
                                  QString("/opt"), QString("/"), linked}) {
        SCOPED_TRACE(system.toStdString());
        if (!QFileInfo(system).isDir())
            continue;
        SetProgramFolder(system);
        EXPECT_EQ(SettingsFolder(), user);
    }
    // A folder of the user's own keeps portable use.
    SetProgramFolder(program.path());
    EXPECT_EQ(SettingsFolder(), program.path() + "/");
}

TEST_F(Folders, PortLinksAreLookedForInTheProgramFolderThenTheUserFolder) {
    ASSERT_TRUE(QDir().mkpath(UserFolder()));
    const auto link = [](const QString &folder, const char *name) {
        ASSERT_EQ(::symlink("/dev/null", (folder + name).toLocal8Bit()), 0);
    };
    link(program.path() + "/", "COM1");
    link(UserFolder(), "COM1");
    link(UserFolder(), "COM2");
    EXPECT_EQ(ComPortPath(1), (program.path() + "/COM1").toStdString());
    EXPECT_EQ(ComPortPath(2), (UserFolder() + "COM2").toStdString());
    EXPECT_EQ(ComPortPath(3), "/dev/ttyS2");
}

// The demo's program folder goes with its run and has no documents beside it: the wiring page
// named is the one beside the program itself, never a page beside that folder.
TEST_F(Folders, TheWiringPageIsTheProgramsOwnWhileTheProgramFolderIsTheDemos) {
    SetProgramFolder(QString());
    const QString own = WiringPagePath();
    ASSERT_TRUE(QDir().mkpath(program.filePath("demo")) &&
                QDir().mkpath(program.filePath("share/doc/dravin")));
    QFile beside(program.filePath("share/doc/dravin/wiring.md"));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    SetProgramFolder(program.filePath("demo"), true);
    EXPECT_EQ(WiringPagePath(), own);
    SetProgramFolder(program.filePath("demo")); // a portable program's folder of its own
    EXPECT_EQ(WiringPagePath(), program.filePath("share/doc/dravin/wiring.md"));
}

TEST(PortNames, COMnIsReadInAnyCaseAndNothingElseIsTakenForIt) {
    const struct {
        const char *name;
        int number;
    } rows[] = {{"COM1", 1},   {"com8", 8},   {"Com9", 9},   {"COM0", 0},   {"COM", -1},
                {"COM1x", -1}, {"COM-1", -1}, {"COM+1", -1}, {" COM1", -1}, {"/dev/ttyUSB0", -1}};
    for (const auto &r : rows) {
        EXPECT_EQ(ComPortNumber(r.name), r.number) << r.name;
    }
    EXPECT_EQ(ComPortName(3), "COM3");
    EXPECT_TRUE(IsComPort(1) && IsComPort(ComPortCount) && !IsComPort(0) && !IsComPort(9));
}
