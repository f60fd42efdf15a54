// The texts `ECommError` carries, one per failure (UTF-8); shown in the user's language under
// the context "Comm".
#pragma once

#include <QtGlobal>

namespace comm::msg {
// QT_TRANSLATE_NOOP only marks the literal for extraction; the pointer keeps the source text,
// which is translated when shown. Thrown by Open and BeginOpen while the port is open or an open
// is still running.
inline constexpr const char *kAlreadyOpen =
    QT_TRANSLATE_NOOP("Comm", "ポートは、すでにオープンされています");
// The fallback when the port opening names no message of its own, and the text when the background
// opener or its abort cannot be created.
inline constexpr const char *kOpenFailed =
    QT_TRANSLATE_NOOP("Comm", "ポートをオープンできませんでした");
// Also used when the bit rate gives no character time, so the transmit worker is never started.
inline constexpr const char *kTransThread =
    QT_TRANSLATE_NOOP("Comm", "送信用スレッドを生成できませんでした");
// Covers both a failed line watch in the worker's constructor and a failed thread start.
inline constexpr const char *kReceiveThread =
    QT_TRANSLATE_NOOP("Comm", "受信用スレッドを生成できませんでした");
inline constexpr const char *kBitRate =
    QT_TRANSLATE_NOOP("Comm", "通信速度の設定でエラーが発生しました");
inline constexpr const char *kCharSize =
    QT_TRANSLATE_NOOP("Comm", "通信ビット数の設定でエラーが発生しました");
inline constexpr const char *kParityBit =
    QT_TRANSLATE_NOOP("Comm", "通信パリティチェックの設定でエラーが発生しました");
inline constexpr const char *kStopBit =
    QT_TRANSLATE_NOOP("Comm", "通信ストップビット数の設定でエラーが発生しました");
inline constexpr const char *kFlowCtrl =
    QT_TRANSLATE_NOOP("Comm", "通信フロー制御の設定で失敗しました");
inline constexpr const char *kTimeOuts =
    QT_TRANSLATE_NOOP("Comm", "通信タイムアウト時間の設定で失敗しました");
inline constexpr const char *kXonChar =
    QT_TRANSLATE_NOOP("Comm", "Ｘｏｎ文字の設定でエラーが発生しました");
inline constexpr const char *kXoffChar =
    QT_TRANSLATE_NOOP("Comm", "Ｘｏｆｆ文字の設定でエラーが発生しました");
inline constexpr const char *kBufLen =
    QT_TRANSLATE_NOOP("Comm", "通信用ポートのバッファを準備できませんでした");
} // namespace comm::msg
