#include "core/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace panelora {

std::unique_ptr<QTranslator> InstalarTraducoesQt() {
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto traducao = std::make_unique<QTranslator>();
    // "qt" gathers qtbase and the other modules; some systems ship qtbase alone.
    for (const char16_t* nome : {u"qt_pt_BR", u"qtbase_pt_BR"}) {
        if (traducao->load(QString::fromUtf16(nome), pasta) &&
            QCoreApplication::installTranslator(traducao.get()))
            return traducao;
    }
    return nullptr;
}

}  // namespace panelora
