#!/usr/bin/env python3
# Loopback SMTP server of the mail tests: aiosmtpd with trustme certificates.
import argparse, asyncio, email, email.policy, json, socket, ssl, sys, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
import trustme

p = argparse.ArgumentParser()
p.add_argument("--mode", required=True)  # tls, starttls, plain, silent, drip, drop, refuse
p.add_argument("--dir", required=True)
p.add_argument("--password", default="")
p.add_argument("--refuse", default="")  # recipients to refuse, comma-separated
p.add_argument("--cert", default="good")  # good, untrusted, wrongname
# drip mode: the reply that trickles in one byte a tenth of a second; drop
# mode: where the server closes the connection (at once, or on MAIL FROM)
p.add_argument("--drip", default="mail")  # greeting, mail
a = p.parse_args()
log = open(a.dir + "/events.jsonl", "a", buffering=1)

def note(**kw):
    log.write(json.dumps(kw, ensure_ascii=False) + "\n")

if a.mode == "silent":
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(5)
    print("READY", s.getsockname()[1], flush=True)
    conns = []
    while True:
        c, addr = s.accept()
        note(event="connect", peer=addr[1])
        conns.append(c)

if a.mode == "refuse":
    # Greets every connection with "554 no service" and closes it.
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(5)
    print("READY", s.getsockname()[1], flush=True)
    while True:
        c, addr = s.accept()
        note(event="connect", peer=addr[1])
        try:
            c.sendall(b"554 no service here\r\n")
            c.recv(1024)
        except OSError:
            pass
        c.close()

if a.mode in ("drip", "drop"):
    # Plain SMTP taking any login, whose one reply comes a byte at a time: whole
    # after some six seconds, each byte well within any read's wait; or which
    # closes the connection where --drip says, without a word.
    import threading
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(5)
    print("READY", s.getsockname()[1], flush=True)
    def drip(c, text):
        for i in range(len(text)):
            c.sendall(text[i:i + 1])
            time.sleep(0.1)
    def serve(c, peer):
        note(event="connect", peer=peer)
        try:
            if a.mode == "drop" and a.drip == "greeting":
                c.close()
                return
            if a.drip == "greeting":
                drip(c, b"220 " + b"g" * 56 + b"\r\n")
            else:
                c.sendall(b"220 ready\r\n")
            f = c.makefile("rb")
            while True:
                line = f.readline()
                if not line:
                    break
                verb = line[:4].upper()
                if verb in (b"EHLO", b"HELO"):
                    note(event="ehlo", peer=peer, tls=False)
                    c.sendall(b"250-hello\r\n250 AUTH PLAIN\r\n")
                elif verb == b"AUTH":
                    if len(line.split()) < 3:
                        # The credentials follow on a line of their own.
                        c.sendall(b"334 \r\n")
                        f.readline()
                    note(event="auth", peer=peer, ok=True, tls=False, user="")
                    c.sendall(b"235 accepted\r\n")
                elif verb == b"MAIL":
                    note(event="mail", peer=peer)
                    if a.mode == "drop":
                        break
                    if a.drip == "mail":
                        drip(c, b"250 " + b"m" * 56 + b"\r\n")
                    else:
                        c.sendall(b"250 OK\r\n")
                elif verb == b"DATA":
                    c.sendall(b"354 go on\r\n")
                    while f.readline() not in (b".\r\n", b""):
                        pass
                    note(event="data", peer=peer)
                    c.sendall(b"250 taken\r\n")
                elif verb == b"QUIT":
                    note(event="quit", peer=peer)
                    c.sendall(b"221 bye\r\n")
                    break
                else:
                    c.sendall(b"250 OK\r\n")
        except OSError:
            pass
        c.close()
    while True:
        c, addr = s.accept()
        threading.Thread(target=serve, args=(c, addr[1]), daemon=True).start()

ca = trustme.CA()
ca.cert_pem.write_to_path(a.dir + "/ca.pem")
issuer = trustme.CA() if a.cert == "untrusted" else ca
cert = issuer.issue_cert("other.example" if a.cert == "wrongname" else "127.0.0.1")
ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
cert.configure_cert(ctx)

def secure(server, session):
    return session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None

class Handler:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        note(event="ehlo", peer=session.peer[1], tls=secure(server, session))
        session.host_name = hostname
        return responses
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address in a.refuse.split(","):
            note(event="refused", peer=session.peer[1], rcpt=address)
            return "550 refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"
    async def handle_QUIT(self, server, session, envelope):
        note(event="quit", peer=session.peer[1])
        return "221 Bye"
    async def handle_DATA(self, server, session, envelope):
        m = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        body = m.get_body().get_payload(decode=True).decode("utf-8")
        note(event="data", peer=session.peer[1], rcpts=envelope.rcpt_tos,
             mail_from=envelope.mail_from, subject=str(m["subject"]),
             from_name=m["from"].addresses[0].display_name,
             to_name=m["to"].addresses[0].display_name, body=body,
             has_password=bool(a.password) and a.password.encode() in envelope.original_content)
        return "250 Message accepted"

def auth(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.password == a.password.encode()
    note(event="auth", peer=session.peer[1], ok=ok, tls=secure(server, session),
         user=data.login.decode() if isinstance(data, LoginPassword) else "")
    # Not handled here: the server itself answers a refusal with 535.
    return AuthResult(success=ok, handled=False)

kw = dict(hostname="127.0.0.1", port=0, authenticator=auth, auth_require_tls=False)
if a.mode == "tls":
    kw["ssl_context"] = ctx
elif a.mode == "starttls":
    kw["tls_context"] = ctx
c = Controller(Handler(), **kw)
# Port 0: find the one the server got.
c.port = 0
sock = socket.socket(); sock.bind(("127.0.0.1", 0)); port = sock.getsockname()[1]; sock.close()
c.port = port
if a.mode == "tls":
    # The controller's readiness check, over TLS.
    def trigger():
        client = ssl.create_default_context()
        client.check_hostname = False
        client.verify_mode = ssl.CERT_NONE
        with socket.create_connection(("127.0.0.1", port), 5) as raw:
            with client.wrap_socket(raw) as t:
                t.recv(1024)
    c._trigger_server = trigger
c.start()
print("READY", port, flush=True)
try:
    while True:
        time.sleep(3600)
finally:
    c.stop()
