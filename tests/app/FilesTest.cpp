/*
 * Tests how setting values travel between the form's parameter set and files: the settings file
 * read by Start and written by Stop, set-up files chosen through the Save and Load dialogs, paths
 * that are no plain file, the conversion of dialog filters, and the folder each dialog opens in.
 * Lines builds file contents and ExpectSet compares all eight parameters in one call. SettingsFile
 * blocks every port number before each test. SetupFiles adds a queue of dialog answers and a
 * record of every dialog shown, so a test can drive Save and Load without a person.
 */
#include "FormFixture.h"

#include "FileDialogs.h"
#include "ImageView_u.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// Appends the terminator after every line, the last one included, so Lines({"1", "2"}) gives
// "1\r\n2\r\n" and an empty list gives an empty array.
QByteArray Lines(std::initializer_list<const char *> lines, const char *end = "\r\n") {
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + end;
    return bytes;
}

struct Expected {
    int ps, sp, pu, db, da, pt, upper, lower;
};

// The context string names the case in each failure message, because one table-driven loop checks
// many cases with the same expectations.
void ExpectSet(const Expected &e, const std::string &context) {
    EXPECT_EQ(ParamSet->PulseStretch, e.ps) << context;
    EXPECT_EQ(ParamSet->Speed, e.sp) << context;
    EXPECT_EQ(ParamSet->Punch, e.pu) << context;
    EXPECT_EQ(ParamSet->DeadBandWidth, e.db) << context;
    EXPECT_EQ(ParamSet->Damping, e.da) << context;
    EXPECT_EQ(ParamSet->ProtectionTimer, e.pt) << context;
    EXPECT_EQ(ParamSet->UpperEnd, e.upper) << context;
    EXPECT_EQ(ParamSet->LowerEnd, e.lower) << context;
}

class SettingsFile : public FormTest {
protected:
    // Calls BlockPort for 0 to 8, which covers every port number the cases below write as a file's
    // ninth line.
    void SetUp() override {
        FormTest::SetUp();
        for (int n = 0; n <= 8; ++n)
            BlockPort(n);
    }
};
} // namespace

// The defaults are 1, 1, 5, 1, 1, 5, 2000 and 1000. The file only comes into being at Stop, as
// nine lines: the eight values, then port 1 for combo index 0.
TEST_F(SettingsFile, StartWithoutFileUsesDefaultsAndCreatesTheFileAtShutDown) {
    Start();
    ExpectSet({1, 1, 5, 1, 1, 5, 2000, 1000}, "no file");
    // Every editor shows what the parameter set holds, the Limit box included.
    EXPECT_EQ(form->LimitEdit->text(), "30");
    EXPECT_EQ(form->PunchEdit->text(), "5");
    EXPECT_EQ(form->FailSafeEdit->text(), "5");
    EXPECT_EQ(form->CommPortNumber->currentIndex(), 0);
    Stop();
    EXPECT_EQ(ReadFile("Pelgra.ini"), Lines({"1", "1", "5", "1", "1", "5", "2000", "1000", "1"}));
}

// Each case shows how a file maps to values, a port index and editor texts. Ports 1 to 8 give
// index n-1, so 4 gives 3. Port 0 and port 9 leave no port selected (-1). A port line that is no
// number keeps index 0. A file that is empty, binary or only two lines long keeps every default.
TEST_F(SettingsFile, LoadsThroughTheSetters) {
    const struct {
        const char *name;
        QByteArray file;
        Expected set;
        int portIndex;
        const char *punchText, *timerText, *limitText;
    } cases[] = {
        {"full range",
         Lines({"3", "2", "10", "5", "2", "1", "2200", "800", "4"}),
         {3, 2, 10, 5, 2, 1, 2200, 800},
         3,
         "10",
         "1",
         "50"},
        {"LF endings",
         Lines({"2", "3", "7", "4", "1", "9", "1850", "1150", "2"}, "\n"),
         {2, 3, 7, 4, 1, 9, 1850, 1150},
         1,
         "7",
         "9",
         "15"},
        {"two lines only", Lines({"7", "x"}), {1, 1, 5, 1, 1, 5, 2000, 1000}, 0, "5", "5", "30"},
        {"lower end decides",
         Lines({"1", "1", "5", "1", "1", "5", "1000", "900", "1"}),
         {1, 1, 5, 1, 1, 5, 2100, 900},
         0,
         "5",
         "5",
         "40"},
        {"port 0",
         Lines({"1", "1", "5", "1", "1", "5", "2000", "1000", "0"}),
         {1, 1, 5, 1, 1, 5, 2000, 1000},
         -1,
         "5",
         "5",
         "30"},
        {"port 9",
         Lines({"1", "1", "5", "1", "1", "5", "2000", "1000", "9"}),
         {1, 1, 5, 1, 1, 5, 2000, 1000},
         -1,
         "5",
         "5",
         "30"},
        {"port not a number",
         Lines({"1", "1", "5", "1", "1", "5", "2000", "1000", "COM3"}),
         {1, 1, 5, 1, 1, 5, 2000, 1000},
         0,
         "5",
         "5",
         "30"},
        {"empty file", QByteArray(), {1, 1, 5, 1, 1, 5, 2000, 1000}, 0, "5", "5", "30"},
        {"binary",
         QByteArray("\x00\xff\x13\x37\r\r\n\x80\x00\n\x01", 11),
         {1, 1, 5, 1, 1, 5, 2000, 1000},
         0,
         "5",
         "5",
         "30"},
    };
    // Every case gets a fresh Start and Stop. WriteFile replaces whatever the previous Stop saved,
    // so no case sees another's values.
    for (const auto &c : cases) {
        WriteFile("Pelgra.ini", c.file);
        Start();
        ExpectSet(c.set, c.name);
        EXPECT_EQ(form->CommPortNumber->currentIndex(), c.portIndex) << c.name;
        EXPECT_EQ(form->PunchEdit->text(), c.punchText) << c.name;
        EXPECT_EQ(form->FailSafeEdit->text(), c.timerText) << c.name;
        EXPECT_EQ(form->LimitEdit->text(), c.limitText) << c.name;
        Stop();
    }
}

// The loaded Punch of 10 is its highest value and ProtectionTimer 1 its lowest, so the step past
// each of them is disabled. The pair 2200/800 shows Limit 50, at which LimitInc is disabled.
TEST_F(SettingsFile, StepperButtonsFollowTheLoadedValues) {
    WriteFile("Pelgra.ini", Lines({"3", "2", "10", "5", "2", "1", "2200", "800", "4"}));
    Start();
    EXPECT_FALSE(form->PunchInc->isEnabled());
    EXPECT_TRUE(form->PunchDec->isEnabled());
    EXPECT_FALSE(form->FailSafeDec->isEnabled());
    EXPECT_TRUE(form->FailSafeInc->isEnabled());
    EXPECT_FALSE(form->LimitInc->isEnabled());
    EXPECT_TRUE(form->StretchButton3->isChecked());
    EXPECT_TRUE(form->DunpingButton2->isChecked());
}

// Each picture must equal a reference that the same drawing function makes on a blank 250 by 150
// image with the loaded value. Limit 50 is the value that the loaded pair 2200/800 shows.
TEST_F(SettingsFile, EveryDiagramShowsItsLoadedValueFromTheStart) {
    WriteFile("Pelgra.ini", Lines({"3", "2", "10", "5", "2", "1", "2200", "800", "4"}));
    Start();
    const struct {
        // A pointer to member lets one loop reach each picture of the form.
        TImage *TForm1::*picture;
        void (*draw)(TImage &, int);
        int value;
    } rows[] = {
        {&TForm1::PulseStretchPicture, DrawPulseStretchDiagram, 3},
        {&TForm1::PulseSpeed, DrawSpeedDiagram, 2},
        {&TForm1::PulsePunchPicture, DrawPunchDiagram, 10},
        {&TForm1::DeadBandWidthPicture, DrawDeadBandWidthDiagram, 5},
        {&TForm1::DunpingPicture, DrawDampingDiagram, 2},
        {&TForm1::LimitPicture, DrawLimitDiagram, 50},
    };
    for (const auto &r : rows) {
        TImage reference;
        reference.resize(250, 150);
        r.draw(reference, r.value);
        // Both images are converted to RGB32 first, so that a difference in pixel format alone
        // does not fail the comparison.
        EXPECT_EQ((form.get()->*r.picture)->Picture().convertToFormat(QImage::Format_RGB32),
                  reference.Picture().convertToFormat(QImage::Format_RGB32))
            << (form.get()->*r.picture)->objectName().toStdString();
    }
}

// The file holds 100 chunks of 1 MiB of '7' with no line end. That is a single 100 MB line. The
// values must fall back to the defaults, and the peak resident size may grow by less than 20 *
// 1024 kB, the unit ru_maxrss uses on Linux.
TEST_F(SettingsFile, HugeOneLineFileIsReadInBoundedMemory) {
    {
        // The inner scope closes the file before Start reads it.
        QFile file(Path("Pelgra.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray chunk(1 << 20, '7');
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(file.write(chunk), chunk.size());
    }
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Start();
    getrusage(RUSAGE_SELF, &after);
    ExpectSet({1, 1, 5, 1, 1, 5, 2000, 1000}, "100 MB line");
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 20 * 1024) << "kB of peak memory added";
}

// Start keeps the defaults when the directory stands where the settings file should be. Stop's
// save then fails with exactly one error box naming the path, and the directory is left in place.
TEST_F(SettingsFile, UnwritableFileGivesAnErrorBoxNamingItAndShutDownGoesOn) {
    // A directory takes the name: even root cannot replace it with a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Pelgra.ini"));
    Start();
    ExpectSet({1, 1, 5, 1, 1, 5, 2000, 1000}, "unreadable");
    boxes.clear();
    Stop();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(boxes[0].text.contains(Path("Pelgra.ini"))) << boxes[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(Path("Pelgra.ini")).isDir());
}

namespace {
// The responder records each dialog's kind, file name and filter in asked. It answers with the
// front of choices, and a queue that has run dry, or a queued nullopt, means the dialog was
// cancelled.
class SetupFiles : public SettingsFile {
protected:
    void SetUp() override {
        SettingsFile::SetUp();
        SetFileDialogResponder([this](TFileDialogKind kind, const TOpenDialog &dialog) {
            asked.push_back({kind, dialog.FileName, dialog.Filter});
            if (choices.empty())
                return std::optional<QString>();
            std::optional<QString> choice = choices.front();
            choices.pop_front();
            return choice;
        });
        Start();
        boxes.clear(); // the start-up port message
    }
    void TearDown() override {
        SetFileDialogResponder({});
        SettingsFile::TearDown();
    }

    // A name is queued before the handler runs, because the handler asks the responder while it
    // runs. Save(std::nullopt) therefore cancels.
    void Save(std::optional<QString> name) {
        choices.push_back(name);
        form->ColorBtn10Click(form->ColorBtn10);
    }
    void Load(std::optional<QString> name) {
        choices.push_back(name);
        form->ColorBtn11Click(form->ColorBtn11);
    }

    struct Asked {
        TFileDialogKind kind;
        QString fileName, filter;
    };
    std::vector<Asked> asked;
    std::deque<std::optional<QString>> choices;
};
} // namespace

// ".txt" is added only to a name without any suffix. The name "abc." keeps its trailing dot and
// gets no ".txt". After each save, both dialogs name the file that was written.
TEST_F(SetupFiles, SaveAppendsTxtOnlyToANameWithoutExtension) {
    const QByteArray defaults = Lines({"1", "1", "5", "1", "1", "5", "2000", "1000"});
    const struct {
        const char *chosen, *written;
    } cases[] = {{"abc", "abc.txt"}, {"abc.dat", "abc.dat"}, {"abc.", "abc."}};
    for (const auto &c : cases) {
        Save(Path(c.chosen));
        EXPECT_EQ(ReadFile(c.written), defaults) << c.chosen;
        EXPECT_EQ(form->SaveDialog1->FileName, Path(c.written));
        EXPECT_EQ(form->OpenDialog1->FileName, Path(c.written));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("abc.dat.txt")));
    EXPECT_EQ(asked.front().filter, "テキストファイル|*.txt|すべてのファイルを表示|*.*");
}

// The first save asks for "abc" and writes "abc.txt". No question comes, although "abc.txt"
// already exists.
TEST_F(SetupFiles, OverwriteQuestionConcernsTheNameAsChosen) {
    WriteFile("abc.txt", "old");
    Save(Path("abc")); // the name as chosen does not exist: no question
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ReadFile("abc.txt").left(3), "1\r\n");

    WriteFile("abc.txt", "old");
    answer = [](const QString &) { return mrNo; };
    // Two answers end up queued: "abc.txt", then the nullopt from Save. The first dialog picks
    // "abc.txt", the box is answered No, and the dialog that opens again takes nullopt and
    // cancels. The old file stays untouched.
    choices.push_back(Path("abc.txt"));
    Save(std::nullopt); // "No" shows the dialog again, which is then cancelled
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(Path("abc.txt")));
    EXPECT_EQ(ReadFile("abc.txt"), "old");

    answer = [](const QString &) { return mrYes; };
    Save(Path("abc.txt"));
    EXPECT_EQ(ReadFile("abc.txt").left(3), "1\r\n");
}

// Only eight values are applied. The ninth line of a settings file leaves the port index at 0, and
// a UTF-8 byte order mark before the first line is skipped without a box.
TEST_F(SetupFiles, LoadAppliesEightLinesAndHandsTheNameToSave) {
    WriteFile("fast.txt", Lines({"2", "3", "7", "4", "1", "9", "1850", "1150"}));
    Load(Path("fast.txt"));
    ExpectSet({2, 3, 7, 4, 1, 9, 1850, 1150}, "fast.txt");
    EXPECT_EQ(form->LimitEdit->text(), "15");
    EXPECT_TRUE(form->SpeedButton3->isChecked());
    EXPECT_EQ(form->SaveDialog1->FileName, Path("fast.txt"));

    // A settings file loads as a set-up file; its port line is ignored.
    WriteFile("Pelgra.ini", Lines({"3", "1", "2", "5", "2", "3", "1700", "1300", "6"}));
    Load(Path("Pelgra.ini"));
    ExpectSet({3, 1, 2, 5, 2, 3, 1700, 1300}, "settings file");
    EXPECT_EQ(form->CommPortNumber->currentIndex(), 0);

    // Saved by an editor as "UTF-8 with BOM".
    WriteFile("bom.txt", "\xEF\xBB\xBF" + Lines({"2", "3", "7", "4", "1", "9", "1850", "1150"}));
    Load(Path("bom.txt"));
    ExpectSet({2, 3, 7, 4, 1, 9, 1850, 1150}, "bom.txt");
    EXPECT_TRUE(boxes.empty());
}

// Each row names the first line that fails, after the quoted file name. An escape byte is shown as
// \x1B. A number too large for an int is still reported as outside its range. The ends 1850/1140
// are refused as a pair, where 1850/1150 loads.
TEST_F(SetupFiles, AFileThatIsNoWholeSettingIsRefusedNamingTheLineAndNothingIsApplied) {
    const struct {
        const char *name;
        QByteArray bytes;
        const char *said; // after the file's name
    } rows[] = {
        {"empty", QByteArray(), ", line 1: PulseStretch is missing"},
        {"short", Lines({"2", "3", "7"}), ", line 4: DeadBandWidth is missing"},
        {"word", Lines({"2", "fast", "7", "4", "1", "9", "1850", "1150"}),
         ", line 2: Speed is not a number: \"fast\""},
        {"escaped", Lines({"2", "3", "7", "4", "1", "9", "18\x1b]50", "1150"}),
         ", line 7: UpperEnd is not a number: \"18\\x1B]50\""},
        {"range", Lines({"2", "3", "11", "4", "1", "9", "1850", "1150"}),
         ", line 3: Punch 11 is outside 1 to 10"},
        {"huge", Lines({"2", "3", "7", "4", "1", "99999999999", "1850", "1150"}),
         ", line 6: ProtectionTimer 99999999999 is outside 1 to 10"},
        {"ends", Lines({"2", "3", "7", "4", "1", "9", "1850", "1140"}),
         ": the end points 1850 and 1140 are not those of a Limit step"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Before each row the parameters are set to a known state: PulseStretch 3, Punch 8 and
        // Limit 20. Limit 20 gives ends 1900/1100. After the refused load exactly this state must
        // remain, so that any partial apply shows.
        form->SetPulseStretch(3);
        form->SetPunch(8);
        form->SetLimit(20);
        boxes.clear();
        WriteFile("bad.txt", r.bytes);
        Load(Path("bad.txt"));
        // The file name still reaches the Save dialog even though the load was refused.
        ExpectSet({3, 1, 8, 1, 1, 5, 1900, 1100}, r.name);
        EXPECT_EQ(form->LimitEdit->text(), "20");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].type, TMsgDlgType::mtError);
        EXPECT_TRUE(boxes[0].text.contains("\"" + Path("bad.txt") + "\"" + r.said))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains("Nothing was loaded"));
        EXPECT_EQ(form->SaveDialog1->FileName, Path("bad.txt"));
    }
}

// After cancelling both dialogs, neither file name changes. The second entry in asked is the Load
// dialog, which names the current open file.
TEST_F(SetupFiles, CancellingChangesNothing) {
    const QString openName = form->OpenDialog1->FileName;
    Save(std::nullopt);
    Load(std::nullopt);
    EXPECT_EQ(form->OpenDialog1->FileName, openName);
    EXPECT_EQ(form->SaveDialog1->FileName, QString());
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].fileName, openName); // the open dialog offers ServoData.txt
}

// A missing file gives a box with the system's text, and Punch stays 8. A save onto a directory,
// or into a folder that does not exist, gives a box each time and leaves the Load dialog's name as
// it was.
TEST_F(SetupFiles, FileErrorsShowTheSystemsTextAndApplyNothing) {
    form->SetPunch(8);
    Load(Path("missing.txt"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("missing.txt"));
    EXPECT_TRUE(boxes[0].text.contains("No such file"));
    EXPECT_EQ(ParamSet->Punch, 8);
    EXPECT_EQ(form->SaveDialog1->FileName, Path("missing.txt"));

    const QString openName = form->OpenDialog1->FileName;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.txt"));
    Save(Path("taken.txt"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.contains("taken.txt"));
    EXPECT_EQ(form->OpenDialog1->FileName, openName);

    Save(Path("no/such/folder/x.txt"));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(form->OpenDialog1->FileName, openName);
}

// Whatever stands at the settings path, Start, Load and Stop must each finish within a second.
// Start keeps the defaults and Load applies nothing. Stop then either overwrites a regular file
// with Punch 8 or reports in one box a path it cannot replace.
TEST_F(SettingsFile, HostilePathsNeitherHangNorChangeTheSetting) {
    // What may lie at Pelgra.ini, or be chosen in the Load dialog.
    const struct {
        const char *name;
        std::function<void(const QString &)> make;
        const char *loadRefusal; // part of the Load error box; nullptr: the file is read
        bool regular;            // replaced by the shut-down's save; else it stays and is reported
    } rows[] = {
        {"pipe", [](const QString &p) { ASSERT_EQ(mkfifo(p.toLocal8Bit(), 0644), 0); },
         "not a regular file", false},
        // A device node of our own (the numbers of /dev/zero), so that a fault cannot harm /dev.
        // A user who may not make one links to /dev/zero itself: such a user could not replace
        // it anyway.
        {"device",
         [](const QString &p) {
             if (mknod(p.toLocal8Bit(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
                 ASSERT_EQ(symlink("/dev/zero", p.toLocal8Bit()), 0);
             }
         },
         "not a regular file", false},
        {"folder", [](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }, "not a regular file",
         false},
        {"empty", [](const QString &p) { QFile(p).open(QIODevice::WriteOnly); }, "is missing",
         true},
        {"binary",
         [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("\x00\xff\x13\x37\r\r\n\x80\x00\n\x01\xfe\n", 13));
         },
         "is not a number", true},
        {"huge, no line end",
         [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // The file is grown to 2^34 bytes, which is 16 GiB.
             ASSERT_TRUE(f.resize(qint64(1) << 34)); // sparse: nothing to write
         },
         "too large", true},
        // No line reader reaches the tail, yet a file this large holds no setting of ours.
        {"eight good lines, then 10 MB",
         [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(Lines({"2", "3", "7", "4", "1", "9", "1850", "1150"}));
             // The file is padded to 10 << 20 bytes, which is 10 MiB. The size alone gets it
             // refused, although its first eight lines are valid.
             ASSERT_TRUE(f.resize(10 << 20));
         },
         "larger than 64 KiB", true},
    };
    // The Load dialog picks the queued path. With the queue empty it cancels.
    std::deque<QString> chosen;
    SetFileDialogResponder([&](TFileDialogKind, const TOpenDialog &) {
        std::optional<QString> name;
        if (!chosen.empty()) {
            name = chosen.front();
            chosen.pop_front();
        }
        return name;
    });
    const QString settings = Path("Pelgra.ini");
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        r.make(settings);
        QElapsedTimer timer;
        timer.start();
        Start();
        EXPECT_LT(timer.elapsed(), 1000);
        ExpectSet({1, 1, 5, 1, 1, 5, 2000, 1000}, r.name);
        EXPECT_EQ(form->LimitEdit->text(), "30");

        form->SetPunch(8);
        boxes.clear();
        // The settings path itself is chosen in the Load dialog, so the same hostile file is met
        // both at start-up and on Load.
        chosen.push_back(settings);
        timer.restart();
        form->ColorBtn11Click(form->ColorBtn11);
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_EQ(ParamSet->Punch, 8); // nothing applied, or lines that are no numbers
        if (r.loadRefusal) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].text.contains(r.loadRefusal)) << boxes[0].text.toStdString();
            EXPECT_TRUE(boxes[0].text.contains(settings));
        } else {
            EXPECT_TRUE(boxes.empty());
        }

        boxes.clear();
        timer.restart();
        Stop();
        EXPECT_LT(timer.elapsed(), 1000);
        const QFileInfo after(settings);
        if (r.regular) {
            EXPECT_TRUE(boxes.empty());
            // The shut-down's save replaces the file, and the Punch of 8 set above shows up as its
            // third line.
            EXPECT_EQ(ReadFile("Pelgra.ini"),
                      Lines({"1", "1", "8", "1", "1", "5", "2000", "1000", "1"}));
        } else {
            ASSERT_EQ(boxes.size(), 1u); // the shut-down's error box, naming the file
            EXPECT_TRUE(boxes[0].text.contains(settings));
            EXPECT_FALSE(after.isFile());
        }
        // isDir follows a symlink, so a link to a directory would pass the first test. The
        // isSymLink check sends every link to QFile::remove, which deletes the link itself.
        if (after.isDir() && !after.isSymLink())
            QDir().rmdir(settings);
        else
            QFile::remove(settings);
    }
    SetFileDialogResponder({});
}

// The Load handler runs the real modal dialog. Each 20 ms timer tick happens inside that dialog's
// event loop.
TEST_F(SettingsFile, APipeIsListedInTheFileDialogAndRefusedSayingWhyWhenChosen) {
    Start();
    boxes.clear();
    const QString pipe = Path("pipe.txt");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit(), 0644), 0);
    // The toolkit's own dialog, as a person uses it: the pipe found in the folder's list (which
    // the dialog fills in the background), chosen, then Open.
    bool listed = false;
    QElapsedTimer waited;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        // Until the dialog is up, the active modal widget is null or not a file dialog, and the
        // tick does nothing.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!waited.isValid())
            waited.start();
        // The dialog's file system model fills in the background. An index for the pipe becomes
        // valid only once the pipe is listed.
        listed = dialog->findChild<QFileSystemModel *>()->index(pipe).isValid();
        if (!listed && waited.elapsed() < 10000)
            return; // not yet, or never: given up long after a listing takes
        chooser.stop();
        // Typed into the name box, as a person does: selectFile leaves a box that has the focus
        // as it is.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QFileInfo(pipe).fileName());
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->click();
    });
    chooser.start(20);
    form->ColorBtn11Click(form->ColorBtn11);
    EXPECT_TRUE(listed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(pipe)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains("not a regular file")) << boxes[0].text.toStdString();
}

// The dialogs' filters as written ("*.*" for every file) list every file here, also one whose
// name has no dot, as a set-up file saved as "tray" has.
TEST(FileDialogFilters, EveryFileListsNamesWithoutADotToo) {
    // FilterToQt turns "description|patterns" pairs into Qt's "description (patterns)" form joined
    // with ";;". Inside a pair ";" becomes a space and "*.*" becomes "*".
    const struct {
        const char *written, *qt;
    } rows[] = {
        {"テキストファイル|*.txt|すべてのファイルを表示|*.*",
         "テキストファイル (*.txt);;すべてのファイルを表示 (*)"},
        {"Setups|*.txt;*.ini|All|*.*", "Setups (*.txt *.ini);;All (*)"},
    };
    QTemporaryDir folder;
    for (const char *name : {"tray", "tray.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const auto &row : rows) {
        SCOPED_TRACE(row.written);
        const QString filters = FilterToQt(QString::fromUtf8(row.written));
        EXPECT_EQ(filters, QString::fromUtf8(row.qt));
        const QString every = filters.split(QStringLiteral(";;")).last();
        // The last filter's patterns lie between the first '(' and the closing ')', which
        // chopped(1) removes. "All (*)" yields the single pattern "*".
        const QStringList patterns =
            every.mid(every.indexOf('(') + 1).chopped(1).split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(QDir(folder.path()).entryList(patterns, QDir::Files),
                  (QStringList{"tray", "tray.txt"}));
    }
}

// The demo's program folder goes with its run: the Load dialog starts in the user's home instead,
// and so does a Save before any Load, so a set-up file is kept. A program folder of its own keeps
// them there.
TEST_F(SettingsFile, TheDialogsStartWhereASavedFileIsKept) {
    // HOME is saved here and restored at the end, because the test points it at a folder inside
    // the test directory.
    const QByteArray home = qgetenv("HOME");
    ASSERT_TRUE(QDir().mkpath(Path("home")));
    qputenv("HOME", Path("home").toUtf8());
    std::vector<QString> asked;
    // Where each dialog opens: the file it names, else the folder it starts in.
    SetFileDialogResponder([&asked](TFileDialogKind, const TOpenDialog &dialog) {
        // An empty file name is recorded as the start folder with a trailing "/", so the two kinds
        // of answer cannot be confused.
        asked.push_back(dialog.FileName.isEmpty() ? dialog.InitialDir + "/" : dialog.FileName);
        return std::optional<QString>();
    });
    for (const bool temporary : {true, false}) {
        SCOPED_TRACE(temporary);
        SetProgramFolder(folder.path(), temporary);
        Start();
        boxes.clear();
        asked.clear();
        form->ColorBtn10Click(form->ColorBtn10); // Save
        form->ColorBtn11Click(form->ColorBtn11); // Load
        // With a temporary program folder, Save opens in home/ and Load names home/ServoData.txt.
        // Otherwise both stay in the program folder.
        EXPECT_EQ(asked, (std::vector<QString>{temporary ? Path("home/") : Path(""),
                                               temporary ? Path("home/ServoData.txt")
                                                         : Path("ServoData.txt")}));
        Stop();
    }
    SetFileDialogResponder({});
    qputenv("HOME", home);
}
