/*
 * FrameGroupBox paints its etched frame and caption itself, not through the style. RadioGroupBox
 * makes one radio button per item, with the group as their common parent so that checking one
 * unchecks the rest, lays them out again on every resize, and reports a newly checked item through
 * onItemChosen. The checked index is never stored: it is read back from the buttons each time.
 * Only the checked button takes the focus from Tab.
 */
#include "radiogroup.h"

#include <QPainter>
#include <QRadioButton>

FrameGroupBox::FrameGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

void FrameGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The frame's top edge runs through the middle of the caption: with a font 16 pixels high, top
    // is 7.
    const int top = metrics.height() / 2 - 1;
    // The etch: a light frame one pixel below and to the right of a dark one.
    painter.setPen(Qt::white);
    painter.drawRect(1, top + 1, width() - 2, height() - top - 2);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, top, width() - 2, height() - top - 2);
    if (title().isEmpty())
        return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // The caption starts 8 pixels in, and its rectangle is filled with the window colour first so
    // the frame line does not show through the text; the access letter is underlined, not shown
    // with its ampersand.
    const QRect caption = metrics.boundingRect(QRect(8, 0, width() - 8, metrics.height()), flags, title());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, flags, title());
}

RadioGroupBox::RadioGroupBox(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : FrameGroupBox(caption, parent)
    , columns_(columns)
{
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        button->setAutoFillBackground(false);
        // Toggling also fires for the button that loses the check, so the Tab stop is settled
        // after either half of a change.
        connect(button, &QRadioButton::toggled, this, &RadioGroupBox::followCheckedItemWithTab);
        const int index = static_cast<int>(buttons_.size());
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
            // Only the button that becomes checked reports, so one choice gives one call, with the
            // button's position in the list.
            if (checked && onItemChosen)
                onItemChosen(index);
        });
        buttons_.push_back(button);
    }
    layoutItems();
    // With no item checked yet, the first item takes the Tab stop.
    followCheckedItemWithTab();
}

// Tab reaches the group at its checked item (the first while none is);
// the arrow keys move between the items.
void RadioGroupBox::followCheckedItemWithTab()
{
    // -1, for no checked item, becomes 0.
    const int checked = std::max(itemIndex(), 0);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFocusPolicy(static_cast<int>(i) == checked ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroupBox::itemIndex() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void RadioGroupBox::setItemIndex(int index)
{
    // An index out of range is ignored, and -1 does not uncheck the checked item.
    if (index >= 0 && index < static_cast<int>(buttons_.size()))
        buttons_[index]->setChecked(true);
}

QStringList RadioGroupBox::items() const
{
    QStringList items;
    for (const QRadioButton* button : buttons_)
        items << button->text();
    return items;
}

void RadioGroupBox::setItem(int index, const QString& caption)
{
    // An index out of range throws std::out_of_range.
    buttons_.at(index)->setText(caption);
}

void RadioGroupBox::resizeEvent(QResizeEvent* event)
{
    FrameGroupBox::resizeEvent(event);
    layoutItems();
}

// The items share the box below its caption evenly, as the platform's radio
// group does.
void RadioGroupBox::layoutItems()
{
    const int count = static_cast<int>(buttons_.size());
    // Items fill each column from top to bottom before the next column. Example: 5 items in 2
    // columns give 3 rows, so item 3 goes to column 1, row 0.
    const int rows = (count + columns_ - 1) / columns_;
    // The items start 15 pixels down, below the caption, and 8 pixels in from the left; 4 pixels
    // are kept free at the bottom.
    const int top = 15;
    const int left = 8;
    const int columnWidth = (width() - left) / columns_;
    const int rowHeight = (height() - top - 4) / rows;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_[i]->setGeometry(left + column * columnWidth, top + row * rowHeight, columnWidth - 4, rowHeight);
    }
}
