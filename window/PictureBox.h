#pragma once

#include <QPixmap>
#include <QWidget>

// A picture drawn at its top-left corner over whatever lies behind it;
// transparent parts let the parent show through.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr) : QWidget(parent) {}

    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        update();
    }
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
