/*
 * Shows a modal dialog built from a text and a set of button flags, and blocks the caller until it
 * has an answer. The public entry points differ only in the flags they hand to Run, which moves to
 * the GUI thread if needed, turns away a second box through a shared counter and then runs the
 * dialog's event loop. Button clicks and the auto-close timer both end in Answer, which stores the
 * result that Run returns.
 */
#include "CustomMessageBox.h"
#include "InformationBoxCount.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

// The texts shown, for a look from outside the program
// (QT_LOGGING_RULES="fenx.messagebox.info=true"); off by default.
Q_LOGGING_CATEGORY(lcMessageBox, "fenx.messagebox", QtWarningMsg)

namespace {
// Run changes the counters only after its thread check, so worker threads do not write them while
// an application object exists.
int g_nOpenBoxes = 0;
int g_nInformationBoxes = 0;
// A function-local static is built on first use, so a hook can be set during static initialisation
// of another source file.
CCustomMessageBox::ShowHook& Hook() {
    static CCustomMessageBox::ShowHook hook;
    return hook;
}

// The texts are only marked for translation here; InitControl looks them up for each box, so a box
// follows the language installed when it opens.
struct SButtonText {
    StandardButton button;
    const char* text;
};
// Order of the buttons from left to right.
const SButtonText kButtons[] = {
    {CMB_Yes, QT_TRANSLATE_NOOP("QObject", "是")},
    {CMB_No, QT_TRANSLATE_NOOP("QObject", "否")},
    {CMB_Ok, QT_TRANSLATE_NOOP("QObject", "确认")},
    {CMB_Cancel, QT_TRANSLATE_NOOP("QObject", "取消")},
};
}  // namespace

void CCustomMessageBox::SetShowHook(ShowHook hook) {
    Hook() = std::move(hook);
}

bool CCustomMessageBox::IsBoxOpen() {
    return g_nOpenBoxes > 0;
}

int InformationBoxCount() {
    return g_nInformationBoxes;
}

CCustomMessageBox::CCustomMessageBox(QWidget* parent, const QString& text,
                                     QFlags<StandardButton> buttons, StandardButton defaultButton,
                                     bool question)
    : QDialog(parent), m_buttons(buttons), m_defaultButton(defaultButton), m_bQuestion(question) {
    setWindowTitle(QCoreApplication::translate("QObject", "Fenx"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    // Creates m_pText, so it must run before the text is set; it also reads m_buttons and
    // m_defaultButton from the initialiser list.
    InitControl();
    m_pText->setText(text);
}

void CCustomMessageBox::InitControl() {
    setStyleSheet("QDialog{background:rgb(42,42,42);} QLabel{color:rgb(217,219,221);}");
    auto* layout = new QVBoxLayout(this);
    m_pText = new QLabel(this);
    m_pText->setWordWrap(true);
    m_pText->setMinimumWidth(280);
    layout->addWidget(m_pText);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // Walking the table instead of the flags keeps the button order fixed, whatever combination
    // the caller passes.
    for (const auto& b : kButtons) {
        if (!m_buttons.testFlag(b.button)) continue;
        auto* btn = new QPushButton(QCoreApplication::translate("QObject", b.text), this);
        btn->setObjectName(QString("button_%1").arg(int(b.button)));
        if (b.button == m_defaultButton) btn->setDefault(true);
        const StandardButton which = b.button;
        connect(btn, &QPushButton::clicked, this, [this, which] { Answer(which); });
        row->addWidget(btn);
    }
    layout->addLayout(row);
}

void CCustomMessageBox::Answer(StandardButton button) {
    // Run returns m_result and not the dialog code, so the answer has to be stored before done
    // ends exec.
    m_result = button;
    done(int(button));
}

QString CCustomMessageBox::Text() const {
    return m_pText->text();
}

StandardButton CCustomMessageBox::Run(QWidget* parent, const QString& text,
                                      QFlags<StandardButton> buttons, StandardButton defaultButton,
                                      int autoCloseSeconds, bool question, bool translate) {
    // Work waiting on a worker thread may ask too: the box opens on the GUI
    // thread, whose event loop runs while the work waits.
    if (qApp && QThread::currentThread() != qApp->thread()) {
        // Stays the answer if the call cannot be delivered. Capturing by reference is sound
        // because the blocking connection holds this frame until the lambda has finished.
        StandardButton answer = CMB_Cancel;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                answer = Run(parent, text, buttons, defaultButton, autoCloseSeconds, question,
                             translate);
            },
            Qt::BlockingQueuedConnection);
        return answer;
    }
    // exec runs a nested event loop, so a timer or slot can get here while a box is open; that
    // caller gets CMB_Cancel and its text is not shown.
    if (text.isEmpty() || g_nOpenBoxes > 0) return CMB_Cancel;
    if (!parent) parent = QApplication::focusWidget();
    // The text itself is the lookup key; Qt returns it unchanged when there is no translation.
    const QString shown =
        translate ? QCoreApplication::translate("QObject", text.toUtf8().constData()) : text;
    CCustomMessageBox box(parent, shown, buttons, defaultButton, question);
    qCInfo(lcMessageBox).noquote() << shown;
    ++g_nOpenBoxes;
    // Not lowered after exec: this is a running total of information boxes, while g_nOpenBoxes
    // falls back when the box closes.
    if (!question) ++g_nInformationBoxes;
    // A box closed by its window button counts as the default answer.
    box.m_result = defaultButton;
    // The bound is 2147483 seconds, which keeps the product below within int. The default argument
    // 2147483647 lies above it and so means no auto-close, as do 0 and negative values.
    if (autoCloseSeconds > 0 && autoCloseSeconds < INT_MAX / 1000) {
        QTimer::singleShot(autoCloseSeconds * 1000, &box,
                           [&box, defaultButton] { box.Answer(defaultButton); });
    }
    // The zero timer fires once exec is processing events, by which time the box is up. The hook
    // is tested again because it may have been cleared in between.
    if (Hook()) {
        QTimer::singleShot(0, &box, [&box] {
            if (Hook()) Hook()(&box);
        });
    }
    box.exec();
    --g_nOpenBoxes;
    return box.m_result;
}

StandardButton CCustomMessageBox::information(QWidget* parent, const QString& text,
                                              QFlags<StandardButton> buttons,
                                              StandardButton defaultButton, int autoCloseSeconds) {
    return Run(parent, text, buttons, defaultButton, autoCloseSeconds, false, false);
}

StandardButton CCustomMessageBox::question(QWidget* parent, const QString& text,
                                           QFlags<StandardButton> buttons,
                                           StandardButton defaultButton) {
    // The 0 seconds mean that a question waits for the user without a time limit.
    return Run(parent, text, buttons, defaultButton, 0, true, false);
}

StandardButton CCustomMessageBox::informationLanguage(QWidget* parent, const QString& text,
                                                      QFlags<StandardButton> buttons,
                                                      StandardButton defaultButton,
                                                      int autoCloseSeconds) {
    return Run(parent, text, buttons, defaultButton, autoCloseSeconds, false, true);
}
