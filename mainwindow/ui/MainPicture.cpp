/*
 * Draws a fixed 420 by 240 pixmap from scratch on each call: a rounded card filled with a dark
 * blue vertical gradient, two faint paw prints and three centred lines of white text. drawPaw is
 * its only helper.
 */
#include "MainPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vardel {

namespace {

// A paw print: one pad and four toes.
void drawPaw(QPainter& painter, QPointF centre, double size)
{
    // The pad is an ellipse with radii of 0.55 and 0.45 of size. Each toe offset is in units of
    // size, so with size 60 the outer toes sit 33 to the side of the centre and 45 above it.
    painter.drawEllipse(centre, size * 0.55, size * 0.45);
    const QPointF toes[] = {{-0.55, -0.75}, {-0.2, -1.0}, {0.2, -1.0}, {0.55, -0.75}};
    for (const QPointF& toe : toes)
        painter.drawEllipse(centre + toe * size, size * 0.18, size * 0.23);
}

}  // namespace

QPixmap mainPicture()
{
    QPixmap picture(420, 240);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(38, 84, 124));
    sky.setColorAt(1, QColor(12, 44, 72));
    painter.setBrush(sky);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 420, 240), 18, 18);
    // White at alpha 40 of 255 makes the paws a faint tint over the gradient. The pen is still
    // NoPen, so they have no outline.
    painter.setBrush(QColor(255, 255, 255, 40));
    drawPaw(painter, QPointF(330, 170), 60);
    drawPaw(painter, QPointF(90, 80), 34);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"), 34, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRectF(0, 60, 420, 60), Qt::AlignCenter, QStringLiteral("Vardel 5.0"));
    QFont subtitle(QStringLiteral("DejaVu Sans"), 11);
    painter.setFont(subtitle);
    painter.drawText(QRectF(0, 120, 420, 30), Qt::AlignCenter,
                     QStringLiteral("Dog show trial secretary"));
    painter.drawText(QRectF(0, 180, 420, 30), Qt::AlignCenter,
                     QStringLiteral("File / New Show  or  File / Open Existing Show"));
    return picture;
}

}  // namespace vardel
