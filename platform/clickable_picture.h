#pragma once
// A still picture that answers a click: the picture is stretched over the
// control, and a left click released over it runs the handler inside the
// handler guard, as a button's click does.
#include <QLabel>

#include <functional>

namespace platform {

class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    // The handler, run through RunHandler of the picture's window.
    void OnClick(std::function<void()> handler) { handler_ = std::move(handler); }
    // Acts as a click of the user.
    void Click();

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> handler_;
    bool pressed_ = false;
};

} // namespace platform
