/*
 * Ties each catalogue screen name to a function that builds the screen, runs it and returns its
 * result. Lists and price forms return an empty value, while maintenance dialogs return their
 * edit, which the list that opened them takes into its rows. Each opening builds a fresh screen on
 * the stack, so no screen state carries over to the next one. The functions hold the session, and
 * for lists the registry, by reference, so both must still exist whenever a screen is opened.
 */
#include "CatalogueScreens.h"

#include "MaintenanceArgs.h"
#include "MaterialDialog.h"
#include "MaterialList.h"
#include "PaintDialog.h"
#include "PaintList.h"
#include "PriceForm.h"
#include "catalogue/CatalogueReads.h"
#include "catalogue/MaterialLists.h"
#include "catalogue/PaintLists.h"
#include "data/LocalDb.h"
#include "data/LocalTables.h"
#include "frame/ScreenRegistry.h"
#include "session/Session.h"

void registerCatalogueScreens(ScreenRegistry &screens, Session &session) {
    // Catalogue lists: opened without values, return nothing.
    for (const QString &name : catalogue::materialListScreens()) {
        // `name` is captured by value because the loop variable ends with its turn, long before
        // the screen is opened. The registry is captured because the list opens its maintenance
        // dialogs through it.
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
    // Maintenance dialogs: they hand back what they wrote, or nothing. No
    // list asks for a mode they do not know; such a request opens nothing.
    for (const QString &name : {QStringLiteral("prod01_edit"), QStringLiteral("prod01_edit_eew")}) {
        screens.add(name, [&session, name](QWidget *parent, const QVariantList &values) {
            const std::optional<MaintenanceArgs> args = MaintenanceArgs::fromList(values);
            if (!args)
                return QVariant();
            MaterialDialog dialog(session, name, args->mode, args->category, args->code, parent);
            dialog.run();
            // Read after `run` has returned and copied out before the dialog is destroyed. The
            // dialog sets it only on success, so a cancelled one hands back nothing.
            return dialog.edit();
        });
    }
    screens.add(QStringLiteral("prod101c_edit"),
                [&session](QWidget *parent, const QVariantList &values) {
                    const std::optional<MaintenanceArgs> args = MaintenanceArgs::fromList(values);
                    if (!args)
                        return QVariant();
                    PaintDialog dialog(session, args->mode, args->category, args->code, parent);
                    dialog.run();
                    return dialog.edit();
                });
    // Price setup forms: opened without values; `prod_price` lists the
    // materials of the workstation's local categories.
    for (const QString &name : PriceForm::screens()) {
        screens.add(name, [&session, name](QWidget *parent, const QVariantList &) {
            std::vector<MaterialCategory> categories;
            const LocalTables tables;
            // Read anew at each opening, so a changed local table shows the next time the form is
            // opened. The other price forms, and `prod_price` without a usable table, get an empty
            // list.
            if (name == QLatin1String("prod_price") && tables.exists(QStringLiteral("category"))) {
                // Lives only in this block, so the local database object is gone before the form
                // runs.
                LocalDb db(tables.filePath(QStringLiteral("category")));
                if (db.isOpen())
                    categories = catalogue::readMaterialCategories(db.database());
            }
            PriceForm form(session, name, categories, parent);
            form.run();
            return QVariant();
        });
    }
}
