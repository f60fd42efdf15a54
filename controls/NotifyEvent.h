// Event handler type of the controls: called with the control that raised the event.
#pragma once

#include <functional>

class QObject;
using TNotifyEvent = std::function<void(QObject *Sender)>;
