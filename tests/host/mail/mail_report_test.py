"""The console's report reaches a real SMTP server on the loopback address
over STARTTLS with a login, with its screenshot attached, its log text
escaped and the password nowhere; where port 465 can be bound, also over
implicit TLS there. A server whose certificate is not trusted, or is for
another name, never sees the login.

    mail_report_test.py CHECK_PROGRAM WORK_DIR

Certificates are made here, with the openssl command. Exits 77 when the
check program cannot open a window.
"""

import email
import email.policy
import json
import shutil
import os
import socket
import ssl
import subprocess
import sys
from pathlib import Path

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

LOGIN = "console@garage.test"
PASSWORD = "Pw-7f3a-not-in-any-mail"
RECEIVER = "team@garage.test"


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, capture_output=True)


def make_certificates(d: Path):
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
            "-days", "2", "-subj", "/CN=Garage Test CA", cwd=d)

    def signed(name, alt):
        (d / f"{name}.ext").write_text(f"subjectAltName={alt}\n")
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", f"{name}.key", "-out", f"{name}.csr",
                "-subj", f"/CN={name}", cwd=d)
        openssl("x509", "-req", "-in", f"{name}.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                "-out", f"{name}.pem", "-days", "2", "-extfile", f"{name}.ext", cwd=d)

    signed("server", "IP:127.0.0.1,DNS:localhost")
    signed("elsewhere", "DNS:elsewhere.garage.test")
    # Signed by nobody the client trusts.
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "stranger.key", "-out", "stranger.pem",
            "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", cwd=d)


class Recorder:
    def __init__(self):
        self.mails = []
        self.auth_attempts = []

    async def handle_DATA(self, server, session, envelope):
        self.mails.append({"from": envelope.mail_from, "to": list(envelope.rcpt_tos),
                           "tls": server.transport.get_extra_info("ssl_object") is not None, "content": envelope.original_content})
        return "250 OK"

    def authenticate(self, server, session, envelope, mechanism, auth_data):
        login = auth_data.login.decode()
        password = auth_data.password.decode()
        self.auth_attempts.append(login)
        return AuthResult(success=login == LOGIN and password == PASSWORD)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run_case(check, work: Path, certs: Path, cert: str, expect_sent: bool, implicit_port=None):
    recorder = Recorder()
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(certs / f"{cert}.pem", certs / f"{cert}.key")
    if implicit_port:
        # TLS from the first byte, as the mailer speaks on port 465.
        port = implicit_port
        # The server offers its login on a TLS connection it did not upgrade
        # itself only when told that plain text is allowed; here none is.
        controller = Controller(recorder, hostname="127.0.0.1", port=port, ssl_context=context, auth_required=True,
                                auth_require_tls=False, authenticator=recorder.authenticate)
    else:
        port = free_port()
        controller = Controller(recorder, hostname="127.0.0.1", port=port, tls_context=context,
                                require_starttls=True, auth_required=True, auth_require_tls=True,
                                authenticator=recorder.authenticate)
    controller.start()
    try:
        data = work / (cert + ("-implicit" if implicit_port else ""))
        data.mkdir(parents=True)
        settings = work / f"{data.name}-mail.json"
        settings.write_text(json.dumps({"host": "127.0.0.1", "port": port, "address": LOGIN, "password": PASSWORD,
                                        "receiver": RECEIVER, "caFile": str(certs / "ca.pem")}))
        settings.chmod(0o600)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["GARAGE_MAIL_SETTINGS"] = str(settings)
        run = subprocess.run([check, str(data), "expect-sent" if expect_sent else "expect-refused"], env=env,
                             capture_output=True, text=True, timeout=120)
    finally:
        controller.stop()
    output = run.stdout + run.stderr
    if run.returncode == 77:
        print(output)
        sys.exit(77)
    return run.returncode, output, recorder


def fail(why, output=""):
    print(f"FAIL: {why}\n{output}")
    sys.exit(1)


def main():
    check, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    certs = work / "certs"
    certs.mkdir(parents=True)
    make_certificates(certs)

    code, output, server = run_case(check, work, certs, "server", expect_sent=True)
    if code != 0:
        fail("the report was not sent", output)
    if len(server.mails) != 1 or server.auth_attempts != [LOGIN]:
        fail(f"expected one mail after one login, got {len(server.mails)} and {server.auth_attempts}", output)
    got = server.mails[0]
    if not got["tls"] or got["from"] != LOGIN or got["to"] != [RECEIVER]:
        fail(f"wrong envelope or no TLS: {got['from']} {got['to']} tls={got['tls']}")
    raw = got["content"]
    if PASSWORD.encode() in raw or PASSWORD in output:
        fail("the password shows in the mail or the log", output)
    mail = email.message_from_bytes(raw, policy=email.policy.default)
    if mail["Subject"] != "Vesper logs report from Garage":
        fail(f"subject {mail['Subject']!r}")
    html = mail.get_body(preferencelist=("html",)).get_content()
    escaped = "[RemoteConfig] Set last known value to &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more"
    if escaped not in html or "<script>" in html:
        fail("the log text is not escaped in the HTML body", html)
    if "Lane1.CurrentLevel = 3" not in html or not html.startswith("<b>VESPER LOGS REPORT</b>"):
        fail("the body is not the report", html)
    shots = [p for p in mail.iter_attachments()]
    if len(shots) != 1:
        fail(f"expected one attachment, got {len(shots)}")
    name = shots[0].get_filename()
    picture = shots[0].get_content()
    if not (name.startswith("screenshot__") and name.endswith(".png")) or shots[0].get_content_type() != "image/png":
        fail(f"attachment {name} of {shots[0].get_content_type()}")
    if not picture.startswith(b"\x89PNG\r\n\x1a\n") or len(picture) < 100:
        fail("the attachment is not a whole PNG")
    print(f"delivered: {len(raw)} bytes, {name} of {len(picture)} bytes attached")

    # Port 465 is implicit TLS; it can only be tried where it is free to bind.
    try:
        with socket.socket() as s:
            s.bind(("127.0.0.1", 465))
        can_bind = True
    except OSError:
        can_bind = False
    if can_bind:
        code, output, server = run_case(check, work, certs, "server", expect_sent=True, implicit_port=465)
        if code != 0 or len(server.mails) != 1 or not server.mails[0]["tls"] or server.auth_attempts != [LOGIN]:
            fail("the report did not go over implicit TLS on port 465", output)
        print("delivered over implicit TLS on port 465")
    else:
        print("implicit TLS not tried: port 465 cannot be bound here")

    for cert, why in (("stranger", "certificate of an unknown authority"), ("elsewhere", "certificate of another name")):
        code, output, server = run_case(check, work, certs, cert, expect_sent=False)
        if code != 0:
            fail(f"{why}: the send did not fail as it should", output)
        if server.auth_attempts or server.mails:
            fail(f"{why}: the server got a login or a mail", output)
        if PASSWORD in output:
            fail(f"{why}: the password shows in the log", output)
        reason = next((line for line in output.splitlines() if "could not be sent" in line), "")
        print(f"refused: {why}: {reason}")


if __name__ == "__main__":
    main()
