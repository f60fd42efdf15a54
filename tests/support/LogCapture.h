// Catches what one logging category writes, under the rules a test sets, for as long as it
// lives. Messages may come from any thread.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

// Only one capture is current at a time: the slot in Current() holds a single pointer, so a second
// capture made while one lives replaces it as the one that keeps lines.
class TLogCapture {
public:
    // The capture is put in the slot before the handler is installed, so a message that arrives as
    // soon as Keep is in place already finds it.
    TLogCapture(const char *category, const char *rules) : category_(category) {
        Current() = this;
        previous_ = qInstallMessageHandler(&TLogCapture::Keep);
        QLoggingCategory::setFilterRules(QString::fromUtf8(rules));
    }
    // Empty filter rules go back to the defaults; the earlier handler is restored before the slot
    // is cleared.
    ~TLogCapture() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    TLogCapture(const TLogCapture &) = delete;
    TLogCapture &operator=(const TLogCapture &) = delete;

    // A copy taken under the lock, so a test can look while other threads still log.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Matches a whole line exactly, not a part of one.
    bool Has(const std::string &line) {
        std::lock_guard lock(mutex_);
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }

private:
    static TLogCapture *&Current() {
        static TLogCapture *current = nullptr;
        return current;
    }
    // Keeps only messages whose category has the same text as the capture's; others are dropped,
    // not passed on to the earlier handler.
    static void Keep(QtMsgType, const QMessageLogContext &context, const QString &text) {
        TLogCapture *capture = Current();
        if (capture && context.category && capture->category_ == context.category) {
            std::lock_guard lock(capture->mutex_);
            capture->lines_.push_back(text.toStdString());
        }
    }

    std::string category_;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};
