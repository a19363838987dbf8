#!/usr/bin/env python3
"""Reads an Internet message with Python's email package (strict default policy) and prints
what the mail tests check, as JSON: the headers From, To, Subject, Date and X-Unsent, the
defects found, the text part's type and decoded text, and each attachment's file name, type,
size and SHA-256.

  mime_summary.py FILE
"""
import email
import email.policy
import hashlib
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)

summary = {
    "from": str(message["From"] or ""),
    "to": [str(a.addr_spec) for a in message["To"].addresses] if message["To"] else [],
    "subject": str(message["Subject"] or ""),
    "date": str(message["Date"] or ""),
    "unsent": str(message["X-Unsent"] or ""),
    "header_names": list(message.keys()),
    "defects": [type(d).__name__ for part in message.walk() for d in part.defects],
    "attachments": [],
}
body = message.get_body(preferencelist=("plain", "html"))
summary["body_type"] = body.get_content_type() if body else ""
summary["body"] = body.get_content() if body else ""
for part in message.iter_attachments():
    data = part.get_payload(decode=True) or b""
    summary["attachments"].append({
        "filename": part.get_filename() or "",
        "type": part.get_content_type(),
        "size": len(data),
        "sha256": hashlib.sha256(data).hexdigest(),
    })
print(json.dumps(summary))
