#pragma once

#include <QDialog>

// The About dialog: the product's name, version and maker. It is there,
// hidden, from the start; what it shows is made when it is first shown,
// since its button's themed icon alone costs the start-up a fifth of its
// work.
class Taboutboxp : public QDialog
{
public:
    explicit Taboutboxp(QWidget* parent);

    void setVisible(bool visible) override;

private:
    void createContents();
};
