// A main window in its own temporary program folder, with message boxes answered by the test.
#pragma once

#include "Dravin_u.h"
#include "MessageDlg.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The caption-like first line of the box an exchange's failure shows.
inline const char *const Failed = "Communication failed";

struct ShownBox {
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    // The system's fixed text, before the blank line that a port failure's cause follows.
    QString FixedText() const { return text.section(QStringLiteral("\n\n"), 0, 0); }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        SetProgramFolder(folder.path());
        SetMessageDlgResponder(
            [this](const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons) {
                boxes.push_back({text, type, buttons});
                return answer ? answer(boxes.back().FixedText()) : mrOk;
            });
    }

    void TearDown() override {
        form.reset();
        Form1 = nullptr;
        SetMessageDlgResponder({});
        SetProgramFolder(QString());
    }

    QString Path(const QString &name) const { return folder.path() + "/" + name; }

    void WriteFile(const QString &name, const QByteArray &bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile(const QString &name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A COMn entry that is no terminal: the port fails to open without touching real devices.
    // A regular file is enough here, unlike where devices are compared or told apart (port
    // assignment, diagnosis): all the window needs is an open that fails, and any non-tty gives
    // the same refusal a device without a serial driver would.
    void BlockPort(int n) const { WriteFile(QStringLiteral("COM%1").arg(n), QByteArray()); }

    TForm1 &Start() {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        return *form;
    }

    // A window on a port that cannot open, shown on the screen.
    void StartShownWithoutPort() {
        BlockPort(1);
        Start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Shown and the active window, as a person at it has it: focus and pointer tracking work.
    void StartActiveWithoutPort() {
        StartShownWithoutPort();
        form->activateWindow();
        QApplication::processEvents();
    }

    // Moves the pointer onto a point of control (its centre unless given), then lets the tracker
    // run.
    static void PointAt(QWidget *control, QPoint at = QPoint(-1, -1)) {
        if (at.x() < 0)
            at = control->rect().center();
        QTest::mouseMove(control, at);
        QApplication::processEvents();
    }

    // A port chosen in the list opens in the background: its box comes once it has ended.
    void WaitForPort() const {
        while (form->CommX1->Opening())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void Stop() {
        form.reset();
        Form1 = nullptr;
    }

    QTemporaryDir folder;
    std::vector<ShownBox> boxes;
    // Answers a box by its fixed text (what stands before a cause below a blank line).
    std::function<int(const QString &)> answer;
    std::unique_ptr<TForm1> form;
};
