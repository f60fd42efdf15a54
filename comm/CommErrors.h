// The texts `ECommError` carries, one per failure (UTF-8).
#pragma once

namespace comm::msg {
inline constexpr const char *kAlreadyOpen = "ポートは、すでにオープンされています";
inline constexpr const char *kOpenFailed = "ポートをオープンできませんでした";
inline constexpr const char *kTransThread = "送信用スレッドを生成できませんでした";
inline constexpr const char *kReceiveThread = "受信用スレッドを生成できませんでした";
inline constexpr const char *kBitRate = "通信速度の設定でエラーが発生しました";
inline constexpr const char *kCharSize = "通信ビット数の設定でエラーが発生しました";
inline constexpr const char *kParityBit = "通信パリティチェックの設定でエラーが発生しました";
inline constexpr const char *kStopBit = "通信ストップビット数の設定でエラーが発生しました";
inline constexpr const char *kFlowCtrl = "通信フロー制御の設定で失敗しました";
inline constexpr const char *kTimeOuts = "通信タイムアウト時間の設定で失敗しました";
inline constexpr const char *kXonChar = "Ｘｏｎ文字の設定でエラーが発生しました";
inline constexpr const char *kXoffChar = "Ｘｏｆｆ文字の設定でエラーが発生しました";
inline constexpr const char *kBufLen = "通信用ポートのバッファを準備できませんでした";
} // namespace comm::msg
