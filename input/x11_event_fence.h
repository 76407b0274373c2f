#pragma once
// The X events the program has received, seen as Qt takes them from its connection and before it turns them
// into the events its windows get. It tells of each key press as soon as it is read, and it sends fences: an
// event the program sends itself, which the X server queues behind every event it sent the program before,
// so that once the fence comes back every one of those has been read.

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>

namespace input {

class X11EventFence : public QAbstractNativeEventFilter {
  public:
    // The key's code and the server's time of the press.
    using KeyPress = std::function<void(std::uint32_t key, std::uint32_t time)>;

    // Nothing when the application does not run on X11.
    static std::unique_ptr<X11EventFence> make(KeyPress on_key_press, std::function<void()> on_fence);
    ~X11EventFence() override;
    X11EventFence(const X11EventFence&) = delete;
    X11EventFence& operator=(const X11EventFence&) = delete;

    // Sends a fence; on_fence runs when it comes back.
    void send();

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  private:
    struct Connection;
    X11EventFence(std::unique_ptr<Connection> connection, KeyPress on_key_press,
                  std::function<void()> on_fence);

    std::unique_ptr<Connection> connection_;
    KeyPress on_key_press_;
    std::function<void()> on_fence_;
};

} // namespace input
