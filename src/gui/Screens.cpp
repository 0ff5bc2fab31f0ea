#include "Screens.h"

#include "catalogue/CatalogueReads.h"
#include "catalogue/MaterialDialog.h"
#include "catalogue/MaterialList.h"
#include "catalogue/MaterialLists.h"
#include "catalogue/PaintDialog.h"
#include "catalogue/PaintList.h"
#include "catalogue/PaintLists.h"
#include "catalogue/PriceForm.h"
#include "concentration/ConcentrationScreens.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "formula/FormulaScreens.h"
#include "frame/ScreenRegistry.h"
#include "line21/Line21Screens.h"
#include "report/ReportScreens.h"
#include "session/Session.h"

void registerScreens(ScreenRegistry &screens, Session &session) {
    registerFormulaScreens(screens, session);
    registerReportScreens(screens, session);
    // Catalogue lists: opened without values, return nothing.
    for (const QString &name : catalogue::materialListScreens()) {
        screens.add(name, [&session, &screens, name](QWidget *parent, const QVariantList &) {
            MaterialList list(session, screens, name, parent);
            list.run();
            return QVariant();
        });
    }
    for (const QString &name : catalogue::paintListScreens()) {
        screens.add(name, [&session, &screens, name](QWidget *parent, const QVariantList &) {
            PaintList list(session, screens, name, parent);
            list.run();
            return QVariant();
        });
    }
    // Maintenance dialogs: mode, category and (change, delete) code; they
    // hand back what they wrote, or nothing.
    for (const QString &name : {QStringLiteral("prod01_edit"), QStringLiteral("prod01_edit_eew")}) {
        screens.add(name, [&session, name](QWidget *parent, const QVariantList &args) {
            MaterialDialog dialog(session, name, args.value(0).toInt(), args.value(1).toString(),
                                  args.value(2).toString(), parent);
            dialog.run();
            return dialog.edit();
        });
    }
    screens.add(QStringLiteral("prod101c_edit"),
                [&session](QWidget *parent, const QVariantList &args) {
                    PaintDialog dialog(session, args.value(0).toInt(), args.value(1).toString(),
                                       args.value(2).toString(), parent);
                    dialog.run();
                    return dialog.edit();
                });
    // Price setup forms: opened without values; `prod_price` lists the
    // materials of the workstation's local categories.
    for (const QString &name : PriceForm::screens()) {
        screens.add(name, [&session, name](QWidget *parent, const QVariantList &) {
            std::vector<MaterialCategory> categories;
            const LocalTables tables;
            if (name == QLatin1String("prod_price") && tables.exists(QStringLiteral("category"))) {
                LocalDb db(tables.filePath(QStringLiteral("category")));
                if (db.isOpen())
                    categories = catalogue::readMaterialCategories(db.database());
            }
            PriceForm form(session, name, categories, parent);
            form.run();
            return QVariant();
        });
    }
    registerConcentrationScreens(screens, session);
    registerLine21Screens(screens, session);
}
