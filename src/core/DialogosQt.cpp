/*
 * Turns the program's dialog requests into modal Qt boxes and file dialogs over janela_, and gives
 * the user's choice back as plain values. The two Yes/No questions share one helper and differ
 * only in the default button. Opening an address does not wait: with a failure callback, the
 * outcome arrives later through the event loop from an xdg-open process.
 */
#include "core/DialogosQt.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>

namespace panelora {
namespace {

QMessageBox::Icon IconeQt(IconeMensagem icone) {
    // There is no default label, so a compiler can warn about an icon without a case; Nenhum
    // leaves the switch for NoIcon.
    switch (icone) {
        case IconeMensagem::Exclamacao:
            return QMessageBox::Warning;
        case IconeMensagem::Critico:
            return QMessageBox::Critical;
        case IconeMensagem::Informacao:
            return QMessageBox::Information;
        case IconeMensagem::Nenhum:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString FiltroQt(const QString& filtro) {
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    // Steps over pairs of description and patterns; a last piece without a partner is dropped.
    // "Fotos|*.png;*.gif|Tudo|*" splits into four pieces and becomes "Fotos (*.png *.gif);;Tudo
    // (*)".
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes[i + 1];
        padroes.replace(u';', u' ');
        filtros << partes[i] + QStringLiteral(" (") + padroes + u')';
    }
    return filtros.join(QStringLiteral(";;"));
}

void DialogosQt::Mensagem(const QString& texto, IconeMensagem icone, const QString& titulo) {
    QMessageBox caixa(IconeQt(icone), titulo, texto, QMessageBox::Ok, janela_);
    caixa.exec();
}

namespace {

bool PerguntarQt(QWidget* janela, const QString& texto, const QString& titulo, bool simPadrao) {
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, janela);
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(simPadrao ? sim : nao);
    caixa.exec();
    // Leaving the box without pressing Sim, by Escape for instance, counts as No even when Sim is
    // the default.
    return caixa.clickedButton() == sim;
}

}  // namespace

bool DialogosQt::Perguntar(const QString& texto, const QString& titulo) {
    return PerguntarQt(janela_, texto, titulo, false);
}

bool DialogosQt::PerguntarSimPadrao(const QString& texto, const QString& titulo) {
    return PerguntarQt(janela_, texto, titulo, true);
}

Resposta DialogosQt::PerguntarSimNaoCancelar(const QString& texto, const QString& titulo) {
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, janela_);
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(sim);
    // Escape and the window's close button act as Cancelar, which the last return also gives for
    // anything but Sim or Não.
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == sim) return Resposta::Sim;
    return caixa.clickedButton() == nao ? Resposta::Nao : Resposta::Cancelar;
}

QString DialogosQt::AbrirArquivo(const QString& titulo, const QString& filtro,
                                 const QString& pasta) {
    return QFileDialog::getOpenFileName(janela_, titulo, pasta, FiltroQt(filtro));
}

QString DialogosQt::SalvarArquivo(const QString& titulo, const QString& filtro,
                                  const QString& caminhoSugerido) {
    return QFileDialog::getSaveFileName(janela_, titulo, caminhoSugerido, FiltroQt(filtro));
}

QString DialogosQt::PedirTexto(const QString& texto, const QString& titulo) {
    // Trimming makes an answer of blanks alone look the same as a cancelled box.
    return QInputDialog::getText(janela_, titulo, texto).trimmed();
}

std::optional<int> DialogosQt::Escolher(const QString& texto, const QStringList& opcoes,
                                        const QString& titulo) {
    bool aceito = false;
    // Cancelling can still return a text, so only `aceito` tells it apart. The position is found
    // again from the text, which requires distinct entries in `opcoes`.
    const QString escolhida =
        QInputDialog::getItem(janela_, titulo, texto, opcoes, 0, false, &aceito);
    if (!aceito) return std::nullopt;
    return static_cast<int>(opcoes.indexOf(escolhida));
}

QString DialogosQt::EscolherPasta(const QString& titulo, const QString& pasta) {
    return QFileDialog::getExistingDirectory(janela_, titulo, pasta);
}

void DialogosQt::AbrirNoSistema(const QString& enderecoOuArquivo, std::function<void()> seFalhar) {
    // An existing file becomes a file URL; other text is read as typed by a user, so a bare host
    // name gets its scheme.
    const QUrl url = QFileInfo::exists(enderecoOuArquivo) ? QUrl::fromLocalFile(enderecoOuArquivo)
                                                          : QUrl::fromUserInput(enderecoOuArquivo);
    if (!seFalhar) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Qt's opening counts xdg-open started as done; its exit status says whether anything
    // could open the file ("no method available" on a bare desktop).
    auto* processo = new QProcess(janela_);
    // Covers a process that did start: a crash or a nonzero exit code means failure. It is freed
    // with deleteLater because its own signal is still being delivered.
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, seFalhar](int codigo, QProcess::ExitStatus estado) {
                         processo->deleteLater();
                         if (estado != QProcess::NormalExit || codigo != 0) seFalhar();
                     });
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [processo, seFalhar](QProcess::ProcessError erro) {
                         // A process that never started emits no finished signal, so it is
                         // reported here. Other errors are left alone: a crash also emits
                         // finished, and seFalhar would run twice.
                         if (erro != QProcess::FailedToStart) return;
                         processo->deleteLater();
                         seFalhar();
                     });
    processo->start(QStringLiteral("xdg-open"), {url.toString()});
}

void DialogosQt::EncerrarPrograma() {
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not
    // run.
    std::exit(EXIT_SUCCESS);
}

void DialogosQt::EncerrarPorErro() {
    std::exit(EXIT_FAILURE);
}

}  // namespace panelora
