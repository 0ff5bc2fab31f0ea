#pragma once

#include "PanelLayout.h"
#include "frame/Screen.h"

#include "concentration/ConcentrationModel.h"

#include <QVariantList>

#include <memory>
#include <vector>

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ScreenRegistry;
class Session;

// The concentration correction screen (`density04`, `density05`, ...). One
// design for every line: the containers and panels come from a layout table,
// the numbers from the line's calculation model.
//
// Opened with the registry's list of `ConcentrationArgs` (line code, series
// code, series name, finish: 1 Solid, else Metallic, product name). Only the
// container of the opening finish is computed; on lines whose finish option is
// open, the other container can be looked at but prints nothing, since the
// first pass computed nothing for it.
// Its desired boxes take no value, or on line 21 are checked like the others
// against a limit of 0 (so only 0 is taken).
//
// Line 21 (`density21`) adds an Equivalent button beside each Report button:
// it builds the report rows of the panel's three variants and opens the
// equivalent-check window `density_enq21` on them.
class ConcentrationScreen : public Screen {
    Q_OBJECT
public:
    ConcentrationScreen(Session &session, const ScreenRegistry &screens, ScreenLayout layout,
                        bool finishSelectable,
                        std::unique_ptr<concentration::ConcentrationModel> model,
                        const QVariantList &args, QWidget *parent = nullptr);
    ~ConcentrationScreen() override;

    // The check run on leaving a desired box (tests call it directly).
    void checkDesired(QDoubleSpinBox *box);
    // The second pass over the computed container.
    void process1();
    // A Report button's action for the panel at `index` of the computed
    // container.
    void reportPressed(int index);
    // An Equivalent button's action (line 21): the variants' report rows,
    // then the equivalent-check window.
    void equivalentPressed(int index);

    const concentration::ConcentrationModel &model() const { return *model_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel {
        const PanelLayout *layout = nullptr;
        QWidget *widget = nullptr;
        QLineEdit *a11 = nullptr, *a12 = nullptr, *a21 = nullptr, *a22 = nullptr, *a23 = nullptr;
        QDoubleSpinBox *a13 = nullptr;
        QPushButton *report = nullptr;
        QPushButton *equivalent = nullptr; // lines with an equivalent check
        concentration::PanelValues values;
        double amount = 0;  // the model's amount for the desired value (a23 shows it)
        double checked = 0; // the desired value the last check saw
    };
    struct Container {
        const ContainerLayout *layout = nullptr;
        QWidget *widget = nullptr;
        std::vector<Panel> panels;
    };

    QWidget *buildContainer(Container &c);
    QWidget *buildPanel(QWidget *container, Panel &p);
    QLabel *picture(QWidget *parent, const QString &stem);
    void showFinish(int finish);
    Panel *panelOf(QDoubleSpinBox *box);
    // The panel at `index` of the computed container once every pending
    // desired value has been checked; nothing when it is not on show.
    Panel *checkedPanel(int index);
    void setNumber(QLineEdit *box, double v);

    Session &session_;
    const ScreenRegistry &screens_;
    ScreenLayout layout_;
    std::unique_ptr<concentration::ConcentrationModel> model_;
    std::vector<Container> containers_;
    QString product_;
    int computed_ = 0; // index of the container the first pass filled
    QButtonGroup *sm_ = nullptr;
    bool checking_ = false;
};
