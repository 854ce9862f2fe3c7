#!/usr/bin/python3
"""A mail server on loopback that prints each message it receives and keeps it as a file.

    scripts/mail-server.py PORT [--mailbox DIR] [--tls-cert PEM --tls-key PEM] [--login USER:PASSWORD] [--delay S]

With a certificate it asks for STARTTLS before anything is sent. It stops on SIGTERM or SIGINT.
"""
import argparse
import asyncio
import os
import signal
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Keeper:
    def __init__(self, mailbox, delay):
        self.mailbox = mailbox
        self.delay = delay
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        if self.delay:
            await asyncio.sleep(self.delay)
        self.count += 1
        login = session.auth_data.login.decode() if session.authenticated and session.auth_data else ""
        content = envelope.original_content.decode("utf-8", "replace")
        record = (
            f"X-Envelope-From: {envelope.mail_from}\r\n"
            f"X-Envelope-To: {', '.join(envelope.rcpt_tos)}\r\n"
            f"X-Login: {login}\r\n"
            f"X-Encrypted: {'yes' if session.ssl else 'no'}\r\n"
            f"{content}"
        )
        print(f"---------- message {self.count} ----------\n{record.replace(chr(13), '')}", flush=True)
        if self.mailbox:
            path = os.path.join(self.mailbox, f"{self.count:04}.eml")
            with open(path + ".part", "w", encoding="utf-8", newline="") as file:
                file.write(record)
            os.replace(path + ".part", path)
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("port", type=int)
    parser.add_argument("--mailbox")
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    parser.add_argument("--login", help="USER:PASSWORD that the server asks for")
    parser.add_argument("--delay", type=float, default=0, help="seconds before each message is accepted")
    options = parser.parse_args()
    if options.mailbox:
        os.makedirs(options.mailbox, exist_ok=True)

    settings = {}
    if options.tls_cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(options.tls_cert, options.tls_key)
        settings.update(tls_context=context, require_starttls=True)
    if options.login:
        user, password = options.login.split(":", 1)

        def check(server, session, envelope, mechanism, data):
            accepted = data.login.decode() == user and data.password.decode() == password
            return AuthResult(success=accepted, handled=False, auth_data=data)

        settings.update(authenticator=check, auth_required=True, auth_require_tls=bool(options.tls_cert))

    controller = Controller(Keeper(options.mailbox, options.delay), hostname="127.0.0.1", port=options.port,
                            **settings)
    controller.start()
    print(f"Mail server listening on 127.0.0.1:{options.port}", flush=True)
    signal.sigwait({signal.SIGTERM, signal.SIGINT})
    # At once, even while a message is held back: each one is written whole or not at all.
    os._exit(0)


if __name__ == "__main__":
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
    sys.exit(main())
