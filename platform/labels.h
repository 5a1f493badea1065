#pragma once

#include <QLabel>

class QWidget;

namespace platform {

// A label that sizes itself to its text, growing from its top-left corner.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(const QString &text);
    virtual void fit();
};

// A number's display: right- and bottom-aligned, it keeps its right edge and
// its height and widens to the left, past its panel's edge if need be.
class DisplayLabel : public AutoSizeLabel
{
    Q_OBJECT

public:
    using AutoSizeLabel::AutoSizeLabel;

    void fit() override;
};

// Completes a window built from a form: fonts get the pixel sizes its widgets
// carry in their "pixelSize" property, then every label fits its text.
void finishForm(QWidget *form);

} // namespace platform
