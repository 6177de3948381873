#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>

namespace panelora {

// What one download may take, so that a slow or hostile server can neither hang the online
// page nor fill the disk nor send us round in circles.
struct LimitesDownload {
    std::chrono::milliseconds tempo{15000};
    qint64 bytes = 20 * 1024 * 1024;
    // The same for a whole refresh of the page, all of its files together.
    std::chrono::milliseconds tempoAtualizacao{60000};
    qint64 bytesAtualizacao = 50 * 1024 * 1024;
    int arquivosAtualizacao = 100;
    int redirecionamentos = 5;
};

// A body as the server sent it, with what says how to read it, or why there is none.
struct ArquivoBaixado {
    QByteArray corpo;
    QString tipo;              // the Content-Type, with its charset
    QUrl endereco;             // where the redirects ended
    QString erro;              // in the cook's words; empty when the body came
    bool semResposta = false;  // the server let the time limit pass
};

}  // namespace panelora
