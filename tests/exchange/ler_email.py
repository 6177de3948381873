"""Reads a message file as a mail program would, with Python's own email package.

ler_email.py MENSAGEM ANEXO ASSUNTO TEXTO...
Fails unless the message parses without defects, its Subject decodes to ASSUNTO, its HTML
part decodes to a text holding every TEXTO, and its one attachment or
inline part decodes to exactly the bytes of the file ANEXO ("-": the message has none).
"""
import email
import sys
from email import policy


def main(mensagem, anexo, assunto, *textos):
    with open(mensagem, "rb") as arquivo:
        msg = email.message_from_binary_file(arquivo, policy=policy.default)
    erros = []
    partes = list(msg.walk())
    for parte in partes:
        if parte.defects:
            erros.append("defects in %s: %r" % (parte.get_content_type(), parte.defects))
    if str(msg["Subject"]) != assunto:
        erros.append("Subject %r, expected %r" % (str(msg["Subject"]), assunto))
    html = [p for p in partes if p.get_content_type() == "text/html"]
    if len(html) != 1:
        erros.append("%d HTML parts" % len(html))
    else:
        texto = html[0].get_payload(decode=True).decode(html[0].get_content_charset())
        for esperado in textos:
            if esperado not in texto:
                erros.append("HTML lacks %r" % esperado)
    binarias = [p for p in partes if p.get_content_maintype() in ("image", "application")]
    if anexo == "-":
        if binarias:
            erros.append("%d attachments, expected none" % len(binarias))
    else:
        with open(anexo, "rb") as arquivo:
            bytes_anexo = arquivo.read()
        if len(binarias) != 1 or binarias[0].get_payload(decode=True) != bytes_anexo:
            erros.append("the attachment does not decode to the file's bytes")
    for erro in erros:
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
