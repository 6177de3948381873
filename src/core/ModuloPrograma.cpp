#include "core/ModuloPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

namespace panelora {
namespace {

// A program run from its build tree takes that build's modules, never an installed copy's
// of another version; an installed one finds them beside its libraries.
QString PastaModulos() {
    const QString programa = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // The kernel names the program by its real path; the build may have named its folder
    // through a link.
    const QString compilacao =
        QFileInfo(QStringLiteral(PANELORA_PASTA_COMPILACAO)).canonicalFilePath();
    if (!compilacao.isEmpty() && programa.startsWith(compilacao + u'/'))
        return compilacao + QStringLiteral("/modulos");
    return QDir::cleanPath(programa.section(u'/', 0, -2) + u'/' +
                           QStringLiteral(PANELORA_MODULOS_INSTALADOS));
}

}  // namespace

void* EntradaModulo(const char* nome, const char* simbolo) {
    const QString caminho =
        PastaModulos() + QStringLiteral("/lib") + QString::fromLatin1(nome) + QStringLiteral(".so");
    void* modulo = ::dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    return modulo ? ::dlsym(modulo, simbolo) : nullptr;
}

}  // namespace panelora
