#!/usr/bin/env python3
"""Writes the JSON of scripts/oci-image's OCI image layout, all of it in one
run: for each platform its image's config and manifest, and its bill's
attestation (an in-toto Statement of the SPDX document about that manifest,
with a config and manifest of its own); then the index of every platform,
named customer:VERSION, the layout's own index pointing to it, and
oci-layout.

  oci-layout.py LAYOUT PLATFORM LAYER DIFF_ID BILL [PLATFORM LAYER DIFF_ID BILL]...

LAYOUT is the layout's folder, which gets blobs/sha256/, index.json and
oci-layout; LAYER is a platform's gzipped layer, moved into the blobs;
DIFF_ID is the SHA-256 of that layer unzipped; BILL is the image's SPDX
document. The annotations come from OCI_VERSION, OCI_REVISION, OCI_CREATED,
OCI_LICENSES and, when set, OCI_SOURCE. Every document is written compact,
its keys in the order given here, with no newline after it, so that the
same inputs give the same bytes.
"""
import hashlib
import json
import os
import sys


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


def blob(blobs, media_type, data):
    """Puts DATA in the blobs by its digest; returns its descriptor."""
    digest = hashlib.sha256(data).hexdigest()
    with open(os.path.join(blobs, digest), "wb") as f:
        f.write(data)
    return {"mediaType": media_type, "digest": f"sha256:{digest}", "size": len(data)}


def main(layout, platforms):
    env = os.environ
    blobs = os.path.join(layout, "blobs", "sha256")
    os.makedirs(blobs, exist_ok=True)
    annotations = {
        "org.opencontainers.image.title": "customer",
        "org.opencontainers.image.description":
            "Runs the fixed scenario of the Customer module and prints its two lines",
        "org.opencontainers.image.version": env["OCI_VERSION"],
        "org.opencontainers.image.revision": env["OCI_REVISION"],
        "org.opencontainers.image.created": env["OCI_CREATED"],
        "org.opencontainers.image.licenses": env["OCI_LICENSES"],
    }
    if env.get("OCI_SOURCE"):
        annotations["org.opencontainers.image.source"] = env["OCI_SOURCE"]
    created = env["OCI_CREATED"]
    manifest_type = "application/vnd.oci.image.manifest.v1+json"
    config_type = "application/vnd.oci.image.config.v1+json"

    manifests, attestations = [], []
    for platform, layer_file, diff_id, bill in platforms:
        os_name, architecture, *variant = platform.split("/")
        if not os_name or not architecture or len(variant) > 1:
            sys.exit(f"oci-image: {platform} is no os/architecture[/variant]")
        where = {"architecture": architecture, "os": os_name}
        if variant and variant[0]:
            where["variant"] = variant[0]
        with open(layer_file, "rb") as f:
            layer = blob(blobs, "application/vnd.oci.image.layer.v1.tar+gzip", f.read())
        os.remove(layer_file)
        # 65534 is nobody on most systems; a number needs no /etc/passwd.
        config = blob(blobs, config_type, compact({
            "created": created, **where,
            "config": {"User": "65534:65534", "Entrypoint": ["/usr/bin/customer"], "Labels": annotations},
            "rootfs": {"type": "layers", "diff_ids": [f"sha256:{diff_id}"]},
            "history": [{"created": created, "created_by": "scripts/oci-image"}],
        }))
        manifest = blob(blobs, manifest_type, compact({
            "schemaVersion": 2, "mediaType": manifest_type, "config": config, "layers": [layer],
            "annotations": annotations,
        }))
        manifests.append({**manifest, "platform": where})

        # Its bill, as an in-toto Statement about the manifest just made. The
        # SPDX document goes in as it was written, its line ends dropped
        # (JSON allows none inside a string), once read as JSON.
        with open(bill, "rb") as f:
            document = f.read()
        try:
            json.loads(document)
        except ValueError as e:
            sys.exit(f"oci-image: {bill} is not JSON: {e}")
        placeholder = "predicate placeholder"
        head, tail = compact({
            "_type": "https://in-toto.io/Statement/v0.1",
            "predicateType": "https://spdx.dev/Document",
            "subject": [{"name": "customer", "digest": {"sha256": manifest["digest"].removeprefix("sha256:")}}],
            "predicate": placeholder,
        }).split(compact(placeholder))
        statement = blob(blobs, "application/vnd.in-toto+json", head + document.replace(b"\n", b"") + tail)
        config = blob(blobs, config_type, compact({
            "architecture": "unknown", "os": "unknown", "config": {},
            "rootfs": {"type": "layers", "diff_ids": [statement["digest"]]},
        }))
        attestation = blob(blobs, manifest_type, compact({
            "schemaVersion": 2, "mediaType": manifest_type, "config": config,
            "layers": [{**statement, "annotations": {"in-toto.io/predicate-type": "https://spdx.dev/Document"}}],
        }))
        attestations.append({**attestation, "annotations": {
            "vnd.docker.reference.digest": manifest["digest"],
            "vnd.docker.reference.type": "attestation-manifest",
        }, "platform": {"architecture": "unknown", "os": "unknown"}})

    # One index for all the platforms, which the layout's own index points
    # to: a tool loading the archive picks its platform there.
    index_type = "application/vnd.oci.image.index.v1+json"
    image = blob(blobs, index_type, compact({
        "schemaVersion": 2, "mediaType": index_type, "manifests": manifests + attestations,
        "annotations": annotations,
    }))
    with open(os.path.join(layout, "index.json"), "wb") as f:
        f.write(compact({
            "schemaVersion": 2, "mediaType": index_type,
            "manifests": [{**image, "annotations": {"org.opencontainers.image.ref.name":
                                                   f"customer:{env['OCI_VERSION']}"}}],
        }))
    with open(os.path.join(layout, "oci-layout"), "wb") as f:
        f.write(compact({"imageLayoutVersion": "1.0.0"}))


if len(sys.argv) < 6 or (len(sys.argv) - 2) % 4:
    sys.exit(__doc__.strip())
main(sys.argv[1], [sys.argv[i:i + 4] for i in range(2, len(sys.argv), 4)])
