/*
 * Lets a long drawing loop notice Escape: while the watch lives it filters every event of the
 * application, and each stopRequested call from the loop lets waiting events run now and then, so
 * a pressed Escape can set the flag.
 */
#include "EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace vardel {

namespace {

// Rows drawn between two looks at the waiting events.
constexpr int kRowsBetweenEvents = 25;

}  // namespace

EscapeWatch::EscapeWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

EscapeWatch::~EscapeWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EscapeWatch::stopRequested()
{
    // Calls 0, 25, 50 and so on process events; the post-increment makes the very first call one
    // of them.
    if (asked_++ % kRowsBetweenEvents == 0)
        QCoreApplication::processEvents();
    return pressed_;
}

bool EscapeWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        pressed_ = true;
        // Returning true swallows the Escape, so no window sees it while the watch lives.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vardel
