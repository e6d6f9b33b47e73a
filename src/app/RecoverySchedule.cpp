/*
 * Filters every application event; user input starts a one-shot timer whose timeout calls the keep
 * function given at construction.
 */
#include "app/RecoverySchedule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

RecoverySchedule::RecoverySchedule(std::function<void()> keep, QObject* parent)
    : QObject(parent), keep_(std::move(keep)), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setInterval(DelayMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] { keep_(); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool RecoverySchedule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        // A running timer is not restarted, so steady typing still gets a copy one second after
        // its first keystroke.
        if (!timer_->isActive()) timer_->start();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
