// Another program holding the port is named in the window by its whole program name, in the open
// failure and in the port list's tip alike; the simulated servo on the other end of the
// pseudo-terminal, a process of its own here, is the device and never named.
#include "FormFixture.h"
#include "PortHolder.h"

#include <QComboBox>
#include <QProcess>
#include <QScopeGuard>

namespace {
class HolderName : public FormTest {};
} // namespace

TEST_F(HolderName, TheWholeNameInTheOpenFailureAndTheTipAndNeverTheDevicesOtherEnd) {
    QProcess servo; // holds the master side and the slave, as servo-sim always does
    servo.start(SERVO_SIM, {});
    ASSERT_TRUE(servo.waitForStarted());
    QProcess holder;
    const auto stop = qScopeGuard([&] {
        Stop();
        for (QProcess *p : {&holder, &servo}) {
            p->kill();
            p->waitForFinished();
        }
    });
    ASSERT_TRUE(servo.waitForReadyRead(10000));
    const QString line = QString::fromUtf8(servo.readLine()).trimmed();
    ASSERT_TRUE(line.startsWith("/dev/pts/")) << line.toStdString();
    ASSERT_TRUE(QFile::link(line, Path("COM1")));
    // A backslash in the name is shown escaped once.
    const QString program = LongNamedSleep(folder, R"(bench\station-port-holder)");
    ASSERT_FALSE(program.isEmpty());
    ASSERT_TRUE(HoldPort(holder, line, program));
    const QString named =
        QStringLiteral(R"(bench\\station-port-holder (PID %1))").arg(holder.processId());
    const QString device = QStringLiteral("(PID %1)").arg(servo.processId());

    Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("is in use by " + named + "."))
        << boxes[0].text.toStdString();
    EXPECT_FALSE(boxes[0].text.contains(device)) << boxes[0].text.toStdString();

    form->show();
    form->CommPortNumber->showPopup();
    const auto tip = [&] { return form->CommPortNumber->itemData(0, Qt::ToolTipRole).toString(); };
    QTRY_VERIFY_WITH_TIMEOUT(tip().contains("busy"), 10000);
    EXPECT_TRUE(tip().endsWith("busy: " + named)) << tip().toStdString();
    EXPECT_FALSE(tip().contains(device)) << tip().toStdString();
    form->CommPortNumber->hidePopup();
}
