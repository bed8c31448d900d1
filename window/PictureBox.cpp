/*
 * Draws the held pixmap unscaled; whatever exceeds the widget is clipped.
 */
#include "PictureBox.h"

#include <QPainter>

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}
