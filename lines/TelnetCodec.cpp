#include "TelnetCodec.h"

using namespace telnet;

namespace {
// Longer sub-negotiations are none this client asked for: the rest is dropped unread.
constexpr std::size_t MaxSubnegotiation = 64;
// An echo is told by the greeting and the few answers that follow it; past this much, a server
// that only repeats us has long been told apart.
constexpr std::size_t EchoWindow = 256;

std::string Bytes(std::initializer_list<std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// SET-CONTROL's values fall into groups that each report their own state.
std::uint8_t ControlGroup(std::uint8_t value) {
    if (value <= 3)
        return 1; // outbound flow control
    if (value <= 6)
        return 2; // BREAK
    if (value <= 9)
        return 3; // DTR
    if (value <= 12)
        return 4; // RTS
    return 5;     // inbound flow control and the rest
}

std::uint16_t ReportKey(std::uint8_t command, std::uint8_t value) {
    const std::uint8_t group = command == rfc2217::SET_CONTROL ? ControlGroup(value) : 0;
    return static_cast<std::uint16_t>(command << 8 | group);
}
} // namespace

bool TTelnetCodec::Wanted(std::uint8_t option, bool ours) {
    return option == BINARY || option == SGA || (ours && option == COM_PORT);
}

TTelnetCodec::TState &TTelnetCodec::state(std::uint8_t option, bool ours) {
    return (ours ? ours_ : his_)[option];
}

std::string TTelnetCodec::Greeting() {
    std::string out;
    for (const std::uint8_t option : {BINARY, SGA, COM_PORT}) {
        state(option, true) = TState::WantYes;
        out += Bytes({IAC, WILL, option});
    }
    for (const std::uint8_t option : {BINARY, SGA}) {
        state(option, false) = TState::WantYes;
        out += Bytes({IAC, DO, option});
    }
    sent(out);
    greeting_ = out.size();
    return out;
}

void TTelnetCodec::sent(const std::string &bytes) {
    if (echoBroken_)
        return;
    if (echoable_.size() + bytes.size() > EchoWindow) {
        echoBroken_ = true; // no longer followed: taken for a server of its own
        echoable_.clear();
        return;
    }
    echoable_ += bytes;
}

void TTelnetCodec::heard(std::uint8_t byte) {
    if (echoBroken_)
        return;
    if (echoed_ < echoable_.size() && static_cast<std::uint8_t>(echoable_[echoed_]) == byte) {
        ++echoed_;
        return;
    }
    echoBroken_ = true;
    echoable_.clear();
}

bool TTelnetCodec::OnlyEchoes() const {
    return !echoBroken_ && greeting_ > 0 && echoed_ >= greeting_;
}

void TTelnetCodec::refuse(std::uint8_t verb, std::uint8_t option, std::string &replies) {
    if (refused_.insert(static_cast<std::uint16_t>(verb << 8 | option)).second)
        replies += Bytes({IAC, verb, option});
}

void TTelnetCodec::command(std::uint8_t verb, std::uint8_t option, std::string &replies) {
    const bool ours = verb == DO || verb == DONT; // DO and DONT are about this side's options
    const bool enable = verb == DO || verb == WILL;
    TState &now = state(option, ours);
    if (enable) {
        if (!Wanted(option, ours)) {
            refuse(ours ? WONT : DONT, option, replies);
            return;
        }
        if (now == TState::No)
            replies += Bytes({IAC, ours ? WILL : DO, option});
        now = TState::Yes;
        if (ours && option == COM_PORT)
            comPort_ = TComPort::Accepted;
        return;
    }
    if (now == TState::Yes)
        replies += Bytes({IAC, ours ? WONT : DONT, option});
    now = TState::No;
    if (ours && option == COM_PORT)
        comPort_ = TComPort::Refused;
}

void TTelnetCodec::subnegotiation() {
    if (sbOption_ != COM_PORT || sb_.empty())
        return;
    const auto code = static_cast<std::uint8_t>(sb_[0]);
    if (code < rfc2217::SERVER_OFFSET)
        return; // a client's command: not the server's to send
    const auto command = static_cast<std::uint8_t>(code - rfc2217::SERVER_OFFSET);
    const std::string value = sb_.substr(1);
    const auto first = value.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(value[0]);
    reports_[ReportKey(command, first)] = value;
    if (command == rfc2217::PURGE_DATA &&
        (first == rfc2217::PURGE_RECEIVE || first == rfc2217::PURGE_BOTH))
        dropping_ = false; // what follows left the server after the purge
}

std::optional<std::string> TTelnetCodec::Reported(std::uint8_t command, std::uint8_t asked) const {
    const auto found = reports_.find(ReportKey(command, asked));
    if (found == reports_.end())
        return std::nullopt;
    return found->second;
}

void TTelnetCodec::ForgetReport(std::uint8_t command, std::uint8_t asked) {
    reports_.erase(ReportKey(command, asked));
}

void TTelnetCodec::Feed(const std::uint8_t *bytes, std::size_t size, std::string &data,
                        std::string &replies) {
    const std::size_t repliesBefore = replies.size();
    std::size_t heardUpTo = 0; // a byte taken again below is heard once
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = bytes[i];
        if (i >= heardUpTo) {
            heard(b);
            heardUpTo = i + 1;
        }
        switch (parse_) {
        case TParse::Data:
            if (b == IAC)
                parse_ = TParse::Iac;
            else if (!dropping_)
                data += static_cast<char>(b);
            break;
        case TParse::Iac:
            if (b == IAC) {
                if (!dropping_)
                    data += static_cast<char>(b);
                parse_ = TParse::Data;
            } else if (b >= WILL) {
                verb_ = b;
                parse_ = TParse::Verb;
            } else if (b == SB) {
                sawTelnet_ = true;
                parse_ = TParse::Sb;
            } else {
                sawTelnet_ = true;     // only a telnet server sends these
                parse_ = TParse::Data; // NOP, GA, data mark and the like: nothing to do
            }
            break;
        case TParse::Verb:
            sawTelnet_ = true;
            command(verb_, b, replies);
            parse_ = TParse::Data;
            break;
        case TParse::Sb:
            sbOption_ = b;
            sb_.clear();
            parse_ = TParse::SbData;
            break;
        case TParse::SbData:
            if (b == IAC)
                parse_ = TParse::SbIac;
            else if (sb_.size() < MaxSubnegotiation)
                sb_ += static_cast<char>(b);
            break;
        case TParse::SbIac:
            if (b == IAC) {
                if (sb_.size() < MaxSubnegotiation)
                    sb_ += static_cast<char>(b);
                parse_ = TParse::SbData;
                break;
            }
            // IAC SE ends it; any other command ends it too, and is taken as that command.
            subnegotiation();
            parse_ = TParse::Data;
            if (b != SE) {
                parse_ = TParse::Iac;
                --i;
            }
            break;
        }
    }
    sent(replies.substr(repliesBefore));
}

void TTelnetCodec::EncodeData(const std::uint8_t *bytes, std::size_t size, std::string &out) {
    for (std::size_t i = 0; i < size; ++i) {
        out += static_cast<char>(bytes[i]);
        if (bytes[i] == IAC)
            out += static_cast<char>(IAC);
    }
}

std::string TTelnetCodec::ComPortCommand(std::uint8_t command, std::string_view value) {
    std::string out = Bytes({IAC, SB, COM_PORT, command});
    EncodeData(reinterpret_cast<const std::uint8_t *>(value.data()), value.size(), out);
    return out + Bytes({IAC, SE});
}

std::string TTelnetCodec::BaudRateValue(std::uint32_t bitRate) {
    return Bytes({static_cast<std::uint8_t>(bitRate >> 24),
                  static_cast<std::uint8_t>(bitRate >> 16), static_cast<std::uint8_t>(bitRate >> 8),
                  static_cast<std::uint8_t>(bitRate)});
}
