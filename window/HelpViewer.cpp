// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include "HelpTopics.h"
#include "Look.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help text, with the colours of its headings and notes made readable on
// a dark desktop: the file names colours for a light page.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // The sizes the file gives in pixels are shown at zoom times their own.
    qreal zoom = 1;

    // Runs each time the browser fetches something for a page. Only HTML is rewritten, as text
    // before it is parsed; images and style sheets pass through as the base class returned them,
    // and so does the HTML on a light desktop at zoom 1.
    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        const bool dark = Look::darkDesktop();
        if (type != QTextDocument::HtmlResource || (!dark && zoom == 1))
            return resource;
        // A page read from disk arrives as bytes and is taken to be UTF-8.
        QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                 : resource.toString();
        if (dark) {
            // These are plain text replacements, so a help file that uses another dark colour
            // needs its own pair here to stay readable on a dark page.
            html.replace(QLatin1String("#1e3a8a"), QLatin1String("#9cc3ff"), Qt::CaseInsensitive);
            html.replace(QLatin1String("#444444"), QLatin1String("#c8c8c8"), Qt::CaseInsensitive);
        }
        // At zoom 1.5, "14px" becomes "21px". Offsets refer to the untouched html while the result
        // grows in a separate string, so a longer number cannot shift later matches.
        if (zoom != 1) {
            static const QRegularExpression pixels(QStringLiteral("\\b(\\d+)px\\b"));
            QString zoomed;
            qsizetype from = 0;
            for (const QRegularExpressionMatch &m : pixels.globalMatch(html)) {
                zoomed += QStringView(html).mid(from, m.capturedStart() - from);
                zoomed += QString::number(qRound(m.captured(1).toInt() * zoom)) + QLatin1String("px");
                from = m.capturedEnd();
            }
            // The rest after the last match; with no match, from is still 0 and the whole text is
            // copied.
            zoomed += QStringView(html).mid(from);
            html = zoomed;
        }
        return html;
    }
};

} // namespace

HelpViewer::HelpViewer(const QString &helpFile, QWidget *parent)
    : QDialog(parent)
    , m_helpFile(helpFile)
    , m_browser(new HelpBrowser(this))
    //: a button of the help window: the page read before; & marks the access key
    , m_back(new QPushButton(tr("&Back"), this))
    //: a button of the help window: the page left with Back; & marks the access key
    , m_forward(new QPushButton(tr("&Forward"), this))
{
    //: the title of the help window
    setWindowTitle(tr("Quorvel Help"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    setModal(false);

    m_browser->setObjectName(QStringLiteral("browser"));
    //: the help window's text, as a screen reader names it
    m_browser->setAccessibleName(tr("Help text"));
    // the file is ours and local: links stay inside it
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    // a caret that the arrows move and a screen reader follows, line by
    // line and word by word, as in any text; Tab still goes from link to link
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    //: a button of the help window: the table of contents; & marks the access key
    auto *contents = new QPushButton(tr("&Contents"), this);
    //: a button of the help window
    auto *close = new QPushButton(tr("Close"), this);
    for (QPushButton *button : {contents, m_back, m_forward, close})
        button->setAutoDefault(false);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(600, 520);
}

// Scales the window from its present size, so a size the player chose keeps its proportion: going
// from 1 to 1.5, a width of 600 becomes 900. The old factor has to be read before the new one is
// applied.
void HelpViewer::setZoom(qreal zoom)
{
    const qreal before = WindowZoom::of(this);
    if (zoom == before)
        return;
    WindowZoom::apply(this, zoom);
    resize(qRound(width() * zoom / before), qRound(height() * zoom / before));
    // Set before the reload, which passes through loadResource and reads it there.
    static_cast<HelpBrowser *>(m_browser)->zoom = zoom;
    if (!m_browser->source().isEmpty())
        m_browser->reload();
}

QString HelpViewer::anchorOf(int topic)
{
    switch (topic) {
    case HelpTopic::Commands:
    case HelpTopic::GameSetup:
    case HelpTopic::SetupSchemes:
    case HelpTopic::Preferences:
    case HelpTopic::BestResults:
    case HelpTopic::Statistics:
    case HelpTopic::AboutText:
    case HelpTopic::AboutBox:
        return QStringLiteral("topic%1").arg(topic);
    default:
        return QString();
    }
}

// dataDir must end with a separator, since the name is appended directly. For language "de" it
// tries Quorv_de.html and falls back to Quorv.html, whose existence is left for navigate to check.
QString HelpViewer::helpFileIn(const QString &dataDir, const QString &language)
{
    if (!language.isEmpty()) {
        const QString translated = dataDir + QStringLiteral("Quorv_%1.html").arg(language);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return dataDir + QStringLiteral("Quorv.html");
}

void HelpViewer::showContents()
{
    present();
    navigate(QString());
}

void HelpViewer::showTopic(int topic)
{
    present();
    navigate(anchorOf(topic));
}

// Shows the window where the player can reach it: over a modal dialog that is
// open, as a modal window itself; otherwise as an ordinary window.
void HelpViewer::present()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != this) {
        // A modal dialog blocks input to ordinary windows, so help opened over one has to be modal
        // as well. The next call made with no dialog open turns it back.
        const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (windowModality() != wanted) {
            // the modality of a window takes effect when it is shown
            if (isVisible())
                hide();
            setWindowModality(wanted);
        }
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::navigate(const QString &anchor)
{
    // Checked on every call, so a file that disappears while the program runs gives the message
    // instead of a blank page.
    const QFileInfo file(m_helpFile);
    if (!file.isFile() || !file.isReadable()) {
        // Also makes the browser report that there is nowhere to go, which disables Back and
        // Forward.
        m_browser->clearHistory();
        //: %1 the help file's path
        m_browser->setPlainText(tr("The help file %1 cannot be found.")
                                    .arg(QDir::toNativeSeparators(m_helpFile)));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // A page already on show is not read again, only its position changes; that is why setZoom has
    // to reload.
    m_browser->setSource(url);
    // the same place asked for again after the player scrolled away
    if (anchor.isEmpty())
        m_browser->verticalScrollBar()->setValue(0);
    else
        m_browser->scrollToAnchor(anchor);
}
