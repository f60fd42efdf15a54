// Platform failures the component goes on without are logged under "dravin.comm" when the
// logging rules ask for it, and stay silent otherwise.
#include "CommFixture.h"
#include "CommPortName.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {
using CommLog = CommFixture;

std::vector<std::string> *logged = nullptr;

void keepCommMessages(QtMsgType, const QMessageLogContext &context, const QString &text) {
    if (logged && context.category && std::string(context.category) == "dravin.comm")
        logged->push_back(text.toStdString());
}

// Catches the component's messages under `rules` for as long as it lives.
class TLogCapture {
public:
    explicit TLogCapture(const char *rules) {
        logged = &lines;
        previous_ = qInstallMessageHandler(keepCommMessages);
        QLoggingCategory::setFilterRules(QString::fromUtf8(rules));
    }
    ~TLogCapture() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
        logged = nullptr;
    }
    bool Has(const std::string &line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> lines;

private:
    QtMessageHandler previous_;
};

TEST_F(CommLog, IgnoredFailuresAndAFailedOpenAreLoggedOnlyWhenAskedFor) {
    const std::string portPath = CommPortPath(1);
    const std::string missing = folder.Path("missing");
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "dravin.comm.debug=true" : "default rules");
        TLogCapture log(on ? "dravin.comm.debug=true" : "");
        auto comm = Recorded();
        script->FailPurges(EIO);
        comm->Open(); // the purges at open fail: the port opens all the same
        EXPECT_TRUE(comm->IsOpen());
        comm->PurgeReceive();
        script->FailPurges(0);
        comm->Close();
        comm->SetPortPath(missing);
        EXPECT_THROW(comm->Open(), ECommError);

        if (!on) {
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
            continue;
        }
        const std::string cause = ": Input/output error (errno 5)";
        EXPECT_TRUE(log.Has("purging the output failed on " + portPath + cause));
        EXPECT_TRUE(log.Has("purging the input failed on " + portPath + cause));
        EXPECT_TRUE(log.Has("opening " + missing + " failed: No such file or directory (errno 2)"));
    }
}
} // namespace
