/*
 * Builds a row of colour, style, font, size and alignment controls and moves formats through it in
 * two directions. Inwards, SetCharFormat() stores what the owner gives and ApplyFormat() copies it
 * to the widgets. Outwards, a click or a choice emits a format that holds one property, and the
 * stored format stays as it is until the owner sends a new one. The clear button is the exception:
 * it stores and shows the default format by itself. Showing a format must not look like a user's
 * choice, so the setters rely on signals that only user actions emit, or block them.
 */
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/components/inputs/FontDropdown.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/text/TextFormatButtons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>

namespace hx::ui::widgets {
namespace {

constexpr int kTextColorPopupMarginPx = 40;
constexpr int kFontBoxMaximumWidthPx = 120;
constexpr int kLargestFontSizePt = 1000;
// Largest first. ForgetEnteredFontSizes() takes the length of this array as the number of entries
// to keep.
constexpr int kListedFontSizesPt[] = {200, 180, 160, 140, 120, 100, 90, 80, 72, 64,
                                      48,  32,  24,  20,  18,  16,  14, 12, 10, 8};
constexpr QColor kInitialTextFill(10, 10, 10);

} // namespace

// The widgets belong to the bar as its Qt children; the pointers here own nothing. They are null
// until the constructor has run the Add methods.
struct TextFormatEditor::Self {
    void ApplyFormat();

    QTextCharFormat format;
    QTextCharFormat defaultFormat;
    // Kept beside `format` because the fill is not a character property and has a signal of its
    // own.
    QColor fillColor;

    ColorButton* textColorButton = nullptr;
    ColorButton* highlightButton = nullptr;
    ColorButton* fillButton = nullptr;
    textformat_detail::StyleButtons styleButtons;
    textformat_detail::AlignmentButtons alignmentButtons{};
    components::FontDropdown* fontBox = nullptr;
    components::Dropdown* sizeBox = nullptr;
    components::IconButton* clearButton = nullptr;
};

void TextFormatEditor::Self::ApplyFormat()
{
    textColorButton->SetColor(format.foreground().color());
    // Without a highlight the empty brush would still give a colour, black.
    const QBrush highlight = format.background();
    // The invalid colour stands for "no highlight". The click handler of this button tests for it
    // before it opens the picker.
    highlightButton->SetColor(highlight.style() == Qt::NoBrush ? QColor() : highlight.color());
    fillButton->SetColor(fillColor);
    // An open popup shows what its button does, also when the owner has refused the colour picked there.
    for (const ColorButton* button : {textColorButton, highlightButton, fillButton})
        ColorPicker::FollowOwnerColor(button, button->GetColor());

    const QFont font = format.font();
    // pointSize() is -1 for a font whose size is set in pixels; the box then keeps what it showed.
    if (font.pointSize() > 0) {
        const QString size = QString::number(font.pointSize());
        // A size that is not listed, such as 13, gives index -1, which empties the edit field. The
        // text must therefore be set after the index.
        sizeBox->setCurrentIndex(sizeBox->findText(size));
        sizeBox->setEditText(size);
    }
    // The font box reports through currentIndexChanged(), which code triggers as well as the user.
    // Unblocked, showing a format would send its family back to the owner as a change. The size
    // box needs no blocker, since activated() comes only from the user.
    const QSignalBlocker blocker(fontBox);
    // A family that is not installed shows as none, rather than as the family shown before, which the user could then
    // not choose.
    fontBox->setCurrentIndex(-1);
    fontBox->SetCurrentFontFamily(font.family());
    styleButtons.bold->setChecked(font.bold());
    styleButtons.italic->setChecked(font.italic());
    styleButtons.underline->setChecked(font.underline());
}

TextFormatEditor::TextFormatEditor(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    // Installs itself as the bar's layout, which the Add methods and the shared button helpers
    // append to. It has to exist before they run, and the order of the calls below is the order on
    // screen.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});

    AddColorButtons();
    row->addWidget(CreateVerticalSeparator(BACKGROUND_LIGHT));
    m_self->styleButtons = textformat_detail::AddStyleButtons(
        this, [this](const QTextCharFormat& format) { emit charFormatChanged(format); });
    row->addWidget(CreateVerticalSeparator(BACKGROUND_LIGHT));
    AddFontBoxes();
    row->addWidget(CreateVerticalSeparator(BACKGROUND_LIGHT));
    AddAlignmentButtons();

    m_self->clearButton = new components::IconButton(":/resources/icons/format-clear.svg", this);
    row->addWidget(m_self->clearButton);
    // The bar shows the default format first and then asks the owner to reset the text, without a
    // charFormatChanged(). Fill colour and alignment are no part of the format and stay as shown.
    connect(m_self->clearButton, &QAbstractButton::clicked, this, [this] {
        m_self->format = m_self->defaultFormat;
        m_self->ApplyFormat();
        emit resetFormatRequested();
    });
    // Comes last because it sets a tooltip on buttons from each of the steps above.
    Translate();
}

// Defined here because std::unique_ptr can destroy Self only where the type is complete.
TextFormatEditor::~TextFormatEditor() = default;

void TextFormatEditor::AddColorButtons()
{
    const auto add = [this](const QString& iconPath, const QColor& color) {
        auto* button = new ColorButton(color, this);
        button->SetDefaultColor(color);
        button->SetDrawMode(ColorButton::CustomIcon);
        button->SetIcon(iconPath);
        layout()->addWidget(button);
        return button;
    };
    m_self->textColorButton = add(":/resources/icons/pen.svg", Qt::black);
    m_self->highlightButton = add(":/resources/icons/font.svg", Qt::yellow);
    m_self->fillButton = add(":/resources/icons/fill.svg", kInitialTextFill);

    // For its button, which the popup then follows: see ApplyFormat().
    const auto pick = [](ColorButton* button, const QColor& initial, std::function<void(const QColor&)> onColor) {
        ColorPicker::SpawnAsPopupAtSafePosition(button, QCursor::pos(), kTextColorPopupMarginPx, std::move(onColor),
                                                initial);
    };
    // Makes the callback for a brush property: red picked for the highlight emits a format with
    // nothing but a red BackgroundBrush, so merging it leaves the rest of the text's format alone.
    const auto brushReporter = [this](ColorButton* button, QTextFormat::Property property) {
        // Captures by value, as the popup calls this long after AddColorButtons() has returned.
        return [this, button, property](const QColor& color) {
            QTextCharFormat format;
            format.setProperty(property, QBrush(color));
            emit charFormatChanged(format);
            button->SetColor(color);
        };
    };
    connect(m_self->textColorButton, &QAbstractButton::clicked, this, [this, pick, brushReporter] {
        pick(m_self->textColorButton, m_self->format.foreground().color(),
             brushReporter(m_self->textColorButton, QTextFormat::ForegroundBrush));
    });
    connect(m_self->highlightButton, &QAbstractButton::clicked, this, [this, pick, brushReporter] {
        // Without a highlight the button holds an invalid colour, and the picker starts from
        // yellow instead.
        const QColor shown = m_self->highlightButton->GetColor();
        pick(m_self->highlightButton, shown.isValid() ? shown : QColor(Qt::yellow),
             brushReporter(m_self->highlightButton, QTextFormat::BackgroundBrush));
    });
    connect(m_self->fillButton, &QAbstractButton::clicked, this, [this, pick] {
        pick(m_self->fillButton, m_self->fillButton->GetColor(), [this](const QColor& color) {
            // Stored as well as reported, so that a later ApplyFormat(), for example from the
            // clear button, shows this colour and not the one before it.
            m_self->fillColor = color;
            emit fillColorChanged(color);
            m_self->fillButton->SetColor(color);
        });
    });
}

void TextFormatEditor::AddFontBoxes()
{
    m_self->fontBox = new components::FontDropdown(this);
    m_self->fontBox->setMaximumWidth(kFontBoxMaximumWidthPx);
    layout()->addWidget(m_self->fontBox);
    // Fires for each change of index that ApplyFormat() does not block, and reports the family by
    // its displayed name.
    connect(m_self->fontBox, &QComboBox::currentIndexChanged, this, [this] {
        QTextCharFormat format;
        format.setFontFamilies({m_self->fontBox->currentText()});
        emit charFormatChanged(format);
    });

    auto* validator = new QIntValidator(1, kLargestFontSizePt, this);
    // ReportFontSize() reads the text with toInt(), which knows plain digits only. If the
    // validator let "1,000" through, toInt() would turn it into 0.
    QLocale plainDigits = QLocale::c();
    plainDigits.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(plainDigits);

    auto* sizeBox = m_self->sizeBox = new components::Dropdown(this);
    sizeBox->setEditable(true);
    sizeBox->setValidator(validator);
    // Entered sizes go behind the listed ones, which lets ForgetEnteredFontSizes() remove them by
    // cutting off the end.
    sizeBox->setInsertPolicy(QComboBox::InsertAtBottom);
    // The default completer would extend what is typed to a listed size, such as 12 to 120.
    sizeBox->setCompleter(nullptr);
    for (const int size : kListedFontSizesPt)
        sizeBox->addItem(QString::number(size));
    layout()->addWidget(sizeBox);
    // Not currentIndexChanged(): choosing the current entry again must count, for a selection of mixed sizes.
    connect(sizeBox, &QComboBox::activated, this, &TextFormatEditor::ReportFontSize);
}

void TextFormatEditor::AddAlignmentButtons()
{
    // A click on a checkable button toggles it, so clicking the current alignment would leave no
    // button checked. Setting the alignment again after the signal restores it and unchecks the
    // other two.
    m_self->alignmentButtons = textformat_detail::AddAlignmentButtons(this, [this](Qt::Alignment alignment) {
        emit textHorizontalAlignmentChanged(alignment);
        SetHorizontalAlignment(alignment);
    });
    for (components::IconButton* button : m_self->alignmentButtons)
        button->setCheckable(true);
    SetHorizontalAlignment(Qt::AlignHCenter);
}

void TextFormatEditor::ReportFontSize()
{
    QTextCharFormat format;
    // The text is a number from 1 to 1000 here: the entry is either listed or was accepted by the
    // validator when the user pressed Enter.
    format.setFontPointSize(m_self->sizeBox->currentText().toInt());
    emit charFormatChanged(format);
}

void TextFormatEditor::SetCharFormat(const QTextCharFormat& format, const QColor& fillColor)
{
    // A default-constructed QTextCharFormat counts as valid and is shown; only a format of another
    // type is turned away, together with its fill colour.
    if (!format.isValid())
        return;
    m_self->format = format;
    m_self->fillColor = fillColor;
    m_self->ApplyFormat();
}

QTextCharFormat TextFormatEditor::GetCharFormat() const
{
    return m_self->format;
}

void TextFormatEditor::SetDefaultCharFormat(const QTextCharFormat& format)
{
    m_self->defaultFormat = format;
}

void TextFormatEditor::SetBold(bool bold)
{
    // Changes the button alone, as do the two setters below. The stored format keeps its weight,
    // and the next ApplyFormat() shows that again.
    m_self->styleButtons.bold->setChecked(bold);
}

void TextFormatEditor::SetItalic(bool italic)
{
    m_self->styleButtons.italic->setChecked(italic);
}

void TextFormatEditor::SetUnderline(bool underline)
{
    m_self->styleButtons.underline->setChecked(underline);
}

void TextFormatEditor::SetHorizontalAlignment(Qt::Alignment alignment)
{
    // Qt::AlignTop alone, for example, has no horizontal bit and becomes left. Qt::AlignJustify
    // has one and passes, but matches none of the three buttons, so all end up unchecked.
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    for (size_t i = 0; i < m_self->alignmentButtons.size(); ++i)
        m_self->alignmentButtons[i]->setChecked(alignment.testFlag(textformat_detail::kAlignments[i]));
}

void TextFormatEditor::SetFillColorButtonVisible(bool visible)
{
    m_self->fillButton->setVisible(visible);
}

void TextFormatEditor::ForgetEnteredFontSizes()
{
    while (m_self->sizeBox->count() > int(std::size(kListedFontSizesPt)))
        m_self->sizeBox->removeItem(m_self->sizeBox->count() - 1);
}

void TextFormatEditor::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; the tooltips keep their old
    // language unless they are set again.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void TextFormatEditor::Translate()
{
    // The names rely on the order of kAlignments: left, centre, right.
    const auto& [left, center, right] = m_self->alignmentButtons;
    m_self->textColorButton->setToolTip(tr("Text color"));
    m_self->highlightButton->setToolTip(tr("Text highlight"));
    m_self->fillButton->setToolTip(tr("Background color"));
    m_self->styleButtons.bold->setToolTip(tr("Bold"));
    m_self->styleButtons.italic->setToolTip(tr("Italic"));
    m_self->styleButtons.underline->setToolTip(tr("Underline"));
    left->setToolTip(tr("Align left"));
    center->setToolTip(tr("Align center"));
    right->setToolTip(tr("Align right"));
    m_self->clearButton->setToolTip(tr("Clear formatting"));
}

} // namespace hx::ui::widgets
