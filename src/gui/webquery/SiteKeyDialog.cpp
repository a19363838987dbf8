/*
 * Asks for a site's key in a hidden-text input box and tells a cancel apart from an empty answer.
 */
#include "webquery/SiteKeyDialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "webquery/SiteDescription.h"

std::optional<std::string> AskSiteKey(QWidget* parent, const SSiteDescription& site) {
    bool ok = false;
    // A site without a description text is named by its section.
    const QString name = QString::fromStdString(site.desc.empty() ? site.section : site.desc);
    const QString key =
        QInputDialog::getText(parent, QObject::tr("Site Key"),
                              QObject::tr("%1 for %2 (kept protected; leave empty to forget it):")
                                  .arg(QString::fromStdString(site.apikey), name),
                              QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    // Blanks pasted around the key are cut off; a blank answer becomes an empty string, not
    // nullopt.
    return key.trimmed().toStdString();
}
