#pragma once
// An image control: draws its picture unscaled at its top-left corner and shows the
// parent's colour elsewhere. Reports press and release for any mouse button, and a
// click for a left press and release on it.
//
// A picture button that takes focus by keyboard (Tab, the arrows, a page key or shortcut)
// shows a focus frame; after a mouse press it looks exactly as drawn, until a key is pressed
// on it or the focus comes back by keyboard. Space and Return press it as a mouse button would, and
// the arrow keys are reported for the form to move the focus within the button's group.
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    // fine: the same picture drawn for a device pixel ratio of 2, shown on screens of ratio
    // 1.5 and above; none shows the picture itself at every ratio.
    void setPicture(const QImage& picture, const QImage& fine = QImage());
    const QImage& finePicture() const { return fine_; }
    // Whether a screen of this device pixel ratio shows the finer picture: the nearer of
    // the two drawings, 1.5 and above taking the finer one.
    static bool UsesFinePicture(qreal ratio) { return ratio >= 1.5; }

    // A button of a group of choices, of which the one shown pressed is the current one.
    bool isCheckable() const { return checkable_; }
    void setCheckable(bool checkable) { checkable_ = checkable; }
    // Whether it shows its pressed picture; only told, for the screen reader.
    bool isDown() const { return down_; }
    void setDown(bool down);

    // What Space, Return and a screen reader's press action do: a press and a release, and
    // for a button that is not one of a group's choices the click between them.
    void activate();

  signals:
    void pressed();
    void released();
    void clicked();
    // Left, Right, Up or Down pressed while it had the focus.
    void arrowKey(int key);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // Whether the focus frame shows: the focus came, or a key was pressed, by keyboard.
    bool keyboardFocus_ = false;
    QImage picture_;
    QImage fine_;
    bool leftDown_ = false;
    bool checkable_ = false;
    bool down_ = false;
};
