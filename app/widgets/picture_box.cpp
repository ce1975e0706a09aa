#include "app/widgets/picture_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
}

void PictureBox::setPicture(const QImage& picture, const QImage& fine) {
    picture_ = picture;
    fine_ = fine;
    update();
}

void PictureBox::setDown(bool down) {
    if (down_ == down)
        return;
    down_ = down;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureBox::activate() {
    emit pressed();
    if (!checkable_)
        emit clicked();
    emit released();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A ratio other than the drawing's own scales it smoothly.
    const qreal ratio = devicePixelRatioF();
    const bool useFine = UsesFinePicture(ratio) && !fine_.isNull();
    const QImage& shown = useFine ? fine_ : picture_;
    if (!qFuzzyCompare(ratio, useFine ? 2.0 : 1.0))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!shown.isNull())
        painter.drawImage(QPointF(0, 0), shown);
    if (hasFocus() && keyboardFocus_) {
        // Two pixels inside the control's edge, in the highlight colour: seen on the
        // silver or gray picture and on the page's grey strip alike.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The pressed picture shows as drawn, with no frame over it.
    if (keyboardFocus_) {
        keyboardFocus_ = false;
        update();
    }
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit pressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = event->button() == Qt::LeftButton && leftDown_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftDown_ = false;
    // The click comes before the release, as the exit image expects.
    if (click)
        emit clicked();
    emit released();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = event->reason() != Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (!keyboardFocus_) {
        keyboardFocus_ = true;
        update();
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit arrowKey(event->key());
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
